-- A logarithmic barrel shifter (one generate stage per shift bit) with
-- logical, arithmetic and rotate modes, checked against the numeric_std
-- sll/srl/rol/ror operators and shift_right on signed for every amount.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity barrel is
  generic (W_LOG2 : positive := 4);
  port (
    din : in unsigned(2 ** W_LOG2 - 1 downto 0);
    amount : in unsigned(W_LOG2 - 1 downto 0);
    left, arith, rotate : in std_logic;
    dout : out unsigned(2 ** W_LOG2 - 1 downto 0));
end entity;

architecture log_stages of barrel is
  constant W : positive := 2 ** W_LOG2;
  subtype word is unsigned(W - 1 downto 0);
  type stage_array is array (0 to W_LOG2) of word;
  signal st : stage_array;
  function reverse(v : word) return word is
    variable r : word;
  begin
    for i in v'range loop
      r(i) := v(W - 1 - i);
    end loop;
    return r;
  end function;
  signal fill : std_logic;
begin
  -- shift left by reversing around a right shifter
  st(0) <= reverse(din) when left = '1' else din;
  fill <= din(W - 1) when arith = '1' and left = '0' else '0';
  stages : for k in 0 to W_LOG2 - 1 generate
    constant D : positive := 2 ** k;
  begin
    st(k + 1) <= st(k) when amount(k) = '0'
                 else st(k)(D - 1 downto 0) & st(k)(W - 1 downto D) when rotate = '1'
                 else (D - 1 downto 0 => fill) & st(k)(W - 1 downto D);
  end generate;
  dout <= reverse(st(W_LOG2)) when left = '1' else st(W_LOG2);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal din, dout : unsigned(15 downto 0);
  signal amount : unsigned(3 downto 0);
  signal left, arith, rotate : std_logic;
  type mode is (op_sll, op_srl, op_rol, op_ror, op_sra);
  type count_array is array (mode) of natural;
begin
  dut : entity work.barrel port map (din, amount, left, arith, rotate, dout);

  process
    constant PATTERNS : unsigned(47 downto 0) := x"8421_F00F_B5A3";
    variable expect : unsigned(15 downto 0);
    variable checked, wrong : count_array := (others => 0);
    variable v : unsigned(15 downto 0);
  begin
    for p in 0 to 2 loop
      v := PATTERNS(16 * p + 15 downto 16 * p);
      for m in mode loop
        for n in 0 to 15 loop
          din <= v;
          amount <= to_unsigned(n, 4);
          left <= '1' when m = op_sll or m = op_rol else '0';
          arith <= '1' when m = op_sra else '0';
          rotate <= '1' when m = op_rol or m = op_ror else '0';
          case m is
            when op_sll => expect := v sll n;
            when op_srl => expect := v srl n;
            when op_rol => expect := v rol n;
            when op_ror => expect := v ror n;
            when op_sra => expect := unsigned(shift_right(signed(v), n));
          end case;
          wait for 1 ns;
          checked(m) := checked(m) + 1;
          if dout /= expect then
            wrong(m) := wrong(m) + 1;
          end if;
        end loop;
      end loop;
    end loop;
    for m in mode loop
      report mode'image(m) & ": " & integer'image(checked(m)) & " checked, "
        & integer'image(wrong(m)) & " wrong";
    end loop;
    -- negative amounts reverse the direction; rotation wraps modulo the width
    v := x"00F1";
    report "sll -4 " & to_hstring(v sll -4) & ", ror 20 " & to_hstring(v ror 20) & ", rol -1 "
      & to_hstring(v rol -1) & ", srl 16 " & to_hstring(v srl 16);
    wait;
  end process;
end architecture;
