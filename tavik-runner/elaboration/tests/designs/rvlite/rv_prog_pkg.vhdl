-- The boot program of the rvlite core: sums 1..10, then exercises the ALU, memory and jumps.
library ieee;
use ieee.std_logic_1164.all;
use work.rv_pkg.all;
use work.rv_asm_pkg.all;

package rv_prog_pkg is
  constant PROGRAM : word_array_t := (
    asm_addi(1, 0, 10),
    asm_addi(2, 0, 0),
    asm_addi(3, 0, 1),
    asm_add(2, 2, 3),
    asm_addi(3, 3, 1),
    asm_bge(1, 3, -8),
    asm_sw(2, 0, 8),
    asm_lw(4, 0, 8),
    asm_lui(5, 16#12345#),
    asm_addi(5, 5, 16#678#),
    asm_sub(7, 0, 1),
    asm_srai(8, 7, 1),
    asm_srli(9, 7, 28),
    asm_slt(10, 7, 1),
    asm_sltu(11, 7, 1),
    asm_xor(12, 5, 7),
    asm_jal(13, 8),
    asm_addi(14, 0, 99),
    asm_addi(15, 0, -1),
    asm_andi(16, 15, 16#F0#),
    asm_slli(17, 16, 20),
    asm_jalr(18, 0, 92),
    asm_addi(14, 0, 77),
    asm_bne(16, 0, 8),
    asm_addi(14, 0, 55),
    asm_lw(19, 0, 8),
    asm_add(20, 19, 4),
    ASM_HALT);

  function boot_image(depth : positive) return word_array_t;
end package rv_prog_pkg;

package body rv_prog_pkg is
  function boot_image(depth : positive) return word_array_t is
    variable image : word_array_t(0 to depth - 1) := (others => (others => '0'));
  begin
    assert PROGRAM'length <= depth
      report "program of " & integer'image(PROGRAM'length) & " words does not fit" severity failure;
    for i in PROGRAM'range loop
      image(i - PROGRAM'low) := PROGRAM(i);
    end loop;
    return image;
  end function;
end package body rv_prog_pkg;
