library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity rv_alu is
  port (
    op     : in  alu_op_t;
    a, b   : in  word_t;
    result : out word_t;
    zero   : out std_ulogic
  );
end entity rv_alu;

architecture rtl of rv_alu is
  signal res : word_t;
begin
  process (op, a, b)
    variable shamt : natural range 0 to XLEN - 1;
  begin
    shamt := to_integer(unsigned(b(clog2(XLEN) - 1 downto 0)));
    case op is
      when ALU_ADD    => res <= std_ulogic_vector(unsigned(a) + unsigned(b));
      when ALU_SUB    => res <= std_ulogic_vector(unsigned(a) - unsigned(b));
      when ALU_AND    => res <= a and b;
      when ALU_OR     => res <= a or b;
      when ALU_XOR    => res <= a xor b;
      when ALU_SLT    =>
        res <= (others => '0');
        if signed(a) < signed(b) then
          res(0) <= '1';
        end if;
      when ALU_SLTU   =>
        res <= (0 => '1', others => '0') when unsigned(a) < unsigned(b) else (others => '0');
      when ALU_SLL    => res <= std_ulogic_vector(shift_left(unsigned(a), shamt));
      when ALU_SRL    => res <= std_ulogic_vector(shift_right(unsigned(a), shamt));
      when ALU_SRA    => res <= std_ulogic_vector(shift_right(signed(a), shamt));
      when ALU_PASS_B => res <= b;
    end case;
  end process;

  result <= res;
  zero   <= '1' when res = (res'range => '0') else '0';
end architecture rtl;
