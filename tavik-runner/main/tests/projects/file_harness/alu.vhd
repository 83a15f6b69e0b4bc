library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

-- A registered 16-bit ALU: the result and flags of the operation shown at one clock edge appear after it.
entity alu is
  port (
    clk    : in  std_logic;
    op     : in  alu_op_t;
    a, b   : in  word_t;
    result : out word_t;
    flags  : out alu_flags_t
  );
end entity;

architecture rtl of alu is
  constant MAX_W : word_t := to_signed(32767, 16);
  constant MIN_W : word_t := to_signed(-32768, 16);
begin
  process (clk)
    variable wide : signed(16 downto 0);
    variable prod : signed(31 downto 0);
    variable r    : word_t;
    variable v    : std_logic;
    variable sh   : natural;
  begin
    if rising_edge(clk) then
      v  := '0';
      sh := to_integer(unsigned(b(3 downto 0)));
      case op is
        when OP_ADD | OP_SATADD =>
          wide := resize(a, 17) + resize(b, 17);
        when OP_SUB | OP_SATSUB =>
          wide := resize(a, 17) - resize(b, 17);
        when others =>
          wide := (others => '0');
      end case;
      case op is
        when OP_ADD | OP_SUB =>
          r := wide(15 downto 0);
          v := wide(16) xor wide(15);
        when OP_SATADD | OP_SATSUB =>
          if wide > resize(MAX_W, 17) then
            r := MAX_W;
            v := '1';
          elsif wide < resize(MIN_W, 17) then
            r := MIN_W;
            v := '1';
          else
            r := wide(15 downto 0);
          end if;
        when OP_MUL =>
          prod := a * b;
          r := prod(15 downto 0);
          if prod /= resize(r, 32) then
            v := '1';
          end if;
        when OP_AND => r := a and b;
        when OP_OR  => r := a or b;
        when OP_XOR => r := a xor b;
        when OP_SHL => r := shift_left(a, sh);
        when OP_SHR => r := shift_right(a, sh);
      end case;
      result         <= r;
      flags.zero     <= '1' when r = 0 else '0';
      flags.negative <= r(15);
      flags.overflow <= v;
    end if;
  end process;
end architecture;
