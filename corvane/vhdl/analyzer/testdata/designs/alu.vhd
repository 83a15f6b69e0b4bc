-- A small ALU and a multiply-accumulate unit using numeric_std arithmetic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_pkg is
  type alu_op_t is (OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SLL, OP_SRL, OP_SRA,
                    OP_SLT, OP_SLTU, OP_MUL, OP_PASS);
  subtype word_t is std_logic_vector(31 downto 0);
  constant ZERO_WORD : word_t := (others => '0');
  function to_op (code : std_logic_vector(3 downto 0)) return alu_op_t;
end package;

package body alu_pkg is
  function to_op (code : std_logic_vector(3 downto 0)) return alu_op_t is
    variable n : natural;
  begin
    n := to_integer(unsigned(code));
    if n > alu_op_t'pos(alu_op_t'high) then
      return OP_PASS;
    end if;
    return alu_op_t'val(n);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity alu is
  port (
    op     : in  alu_op_t;
    a, b   : in  word_t;
    result : out word_t;
    zero   : out std_logic;
    carry  : out std_logic;
    ovf    : out std_logic
  );
end entity;

architecture rtl of alu is
begin
  process (all)
    variable sa, sb : signed(31 downto 0);
    variable ua, ub : unsigned(31 downto 0);
    variable sum    : unsigned(32 downto 0);
    variable prod   : signed(63 downto 0);
    variable shamt  : natural range 0 to 31;
    variable r      : word_t;
  begin
    sa := signed(a);
    sb := signed(b);
    ua := unsigned(a);
    ub := unsigned(b);
    shamt := to_integer(ub(4 downto 0));
    carry <= '0';
    ovf <= '0';
    case op is
      when OP_ADD =>
        sum := resize(ua, 33) + resize(ub, 33);
        r := std_logic_vector(sum(31 downto 0));
        carry <= sum(32);
        ovf <= (a(31) xnor b(31)) and (a(31) xor r(31));
      when OP_SUB =>
        r := std_logic_vector(sa - sb);
        ovf <= (a(31) xor b(31)) and (a(31) xor r(31));
      when OP_AND  => r := a and b;
      when OP_OR   => r := a or b;
      when OP_XOR  => r := a xor b;
      when OP_SLL  => r := std_logic_vector(shift_left(ua, shamt));
      when OP_SRL  => r := std_logic_vector(shift_right(ua, shamt));
      when OP_SRA  => r := std_logic_vector(shift_right(sa, shamt));
      when OP_SLT  =>
        r := (0 => '1', others => '0') when sa < sb else ZERO_WORD;
      when OP_SLTU =>
        r := ZERO_WORD;
        if ua < ub then
          r(0) := '1';
        end if;
      when OP_MUL =>
        prod := sa * sb;
        r := std_logic_vector(prod(31 downto 0));
      when OP_PASS => r := a;
    end case;
    result <= r;
    zero <= '1' when unsigned(r) = 0 else '0';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac is
  generic (
    IN_W  : positive := 12;
    ACC_W : positive := 32
  );
  port (
    clk   : in  std_logic;
    clr   : in  std_logic;
    en    : in  std_logic;
    x, y  : in  signed(IN_W - 1 downto 0);
    acc   : out signed(ACC_W - 1 downto 0);
    sat   : out std_logic
  );
end entity;

architecture rtl of mac is
  signal acc_r : signed(ACC_W - 1 downto 0) := (others => '0');
  constant MAXV : signed(ACC_W - 1 downto 0) := '0' & (ACC_W - 2 downto 0 => '1');
  constant MINV : signed(ACC_W - 1 downto 0) := '1' & (ACC_W - 2 downto 0 => '0');
begin
  process (clk)
    variable p   : signed(2 * IN_W - 1 downto 0);
    variable ext : signed(ACC_W downto 0);
  begin
    if rising_edge(clk) then
      sat <= '0';
      if clr = '1' then
        acc_r <= (others => '0');
      elsif en = '1' then
        p := x * y;
        ext := resize(acc_r, ACC_W + 1) + resize(p, ACC_W + 1);
        if ext > resize(MAXV, ext'length) then
          acc_r <= MAXV;
          sat <= '1';
        elsif ext < resize(MINV, ext'length) then
          acc_r <= MINV;
          sat <= '1';
        else
          acc_r <= ext(ACC_W - 1 downto 0);
        end if;
      end if;
    end if;
  end process;
  acc <= acc_r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity addr_decoder is
  generic (BASE : std_logic_vector(15 downto 0) := x"4000"; SIZE_LOG2 : natural := 12);
  port (
    addr  : in  std_logic_vector(15 downto 0);
    sel   : out std_logic;
    index : out natural
  );
end entity;

architecture rtl of addr_decoder is
begin
  sel <= '1' when addr(15 downto SIZE_LOG2) = BASE(15 downto SIZE_LOG2) else '0';
  index <= to_integer(addr(SIZE_LOG2 - 1 downto 0));
end architecture;
