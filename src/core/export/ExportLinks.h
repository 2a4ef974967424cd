#pragma once
// What an export takes to write generations: the families of the register and each
// parent's own birth in it (Generations.h), and the records they were found among,
// which hold every record the export writes. An export given none writes one
// generation: each family's parents apart from their own births.

namespace birth {

class Generations;
class Records;

struct ExportLinks {
    const Generations& generations;
    const Records& records;
};

} // namespace birth
