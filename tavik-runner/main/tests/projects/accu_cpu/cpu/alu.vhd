library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity alu is
  port (
    op   : in op_t;
    a, b : in acc_t;
    y    : out acc_t;
    zero : out boolean);
end entity;

architecture rtl of alu is
begin
  process (all)
    variable r : acc_t;
  begin
    case op is
      when OP_ADD | OP_ADDI => r := a + b;
      when OP_SUB | OP_SUBI => r := a - b;
      when OP_AND => r := a and b;
      when OP_OR => r := a or b;
      when OP_XOR => r := a xor b;
      when OP_LDA | OP_LDI => r := b;
      when others => r := a;
    end case;
    y <= r;
    zero <= r = 0;
  end process;
end architecture;
