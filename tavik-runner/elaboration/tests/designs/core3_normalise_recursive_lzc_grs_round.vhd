-- The normalise-and-round stage of a floating-point adder: a leading-zero
-- count written as a recursive function over halves of an unconstrained
-- vector (aliases normalise the index ranges), a left shift by the count
-- with exponent adjustment and underflow to zero, and round-to-nearest-even
-- from guard, round and sticky bits with mantissa overflow renormalised.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package norm_pkg is
  function lzc(v : std_logic_vector) return natural;
end package;

package body norm_pkg is
  function lzc(v : std_logic_vector) return natural is
    alias n : std_logic_vector(v'length - 1 downto 0) is v;
    constant HALF : natural := v'length / 2;
    variable hi : natural;
  begin
    if v'length = 1 then
      return 1 - boolean'pos(n(0) = '1');
    end if;
    hi := lzc(n(v'length - 1 downto HALF));
    if hi < v'length - HALF then
      return hi;
    end if;
    return hi + lzc(n(HALF - 1 downto 0));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.norm_pkg.all;

entity normalise is
  generic (MW : positive := 10; EW : positive := 5);
  port (
    clk : in std_logic;
    exp_in : in unsigned(EW - 1 downto 0);
    mant_in : in std_logic_vector(MW + 3 downto 0);   -- hidden bit, MW bits, guard, round, sticky
    exp_out : out unsigned(EW - 1 downto 0);
    mant_out : out std_logic_vector(MW - 1 downto 0);
    zero : out std_logic);
end entity;

architecture rtl of normalise is
begin
  process (clk)
    variable z : natural;
    variable m : std_logic_vector(MW + 3 downto 0);
    variable keep : unsigned(MW downto 0);
    variable g, r, s : std_logic;
    variable e : integer;
  begin
    if rising_edge(clk) then
      z := lzc(mant_in);
      zero <= '0';
      if z = mant_in'length or z > to_integer(exp_in) then
        exp_out <= (others => '0');
        mant_out <= (others => '0');
        zero <= '1';
      else
        m := std_logic_vector(shift_left(unsigned(mant_in), z));
        e := to_integer(exp_in) - z;
        keep := unsigned(m(MW + 3 downto 3));
        g := m(2);
        r := m(1);
        s := m(0);
        if g = '1' and (r = '1' or s = '1' or keep(0) = '1') then
          keep := keep + 1;
          if keep = 0 then                -- 1.111..1 rounded up to 10.000..0
            keep := (others => '0');
            keep(MW) := '1';
            e := e + 1;
          end if;
        end if;
        exp_out <= to_unsigned(e, EW);
        mant_out <= std_logic_vector(keep(MW - 1 downto 0));
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.norm_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal exp_in, exp_out : unsigned(4 downto 0) := (others => '0');
  signal mant_in : std_logic_vector(13 downto 0) := (others => '0');
  signal mant_out : std_logic_vector(9 downto 0);
  signal zero : std_logic;
  signal done : boolean := false;
  type case_t is record
    e : natural;
    m : std_logic_vector(13 downto 0);
  end record;
  type case_array is array (natural range <>) of case_t;
  constant CASES : case_array := (
    (15, "10000000000000"),     -- already normal
    (15, "00010110000000"),     -- three leading zeros
    (15, "11111111111100"),     -- guard set, ties to even: rounds up and carries out
    (15, "10000000000100"),     -- exact tie, even: stays
    (15, "10000000001100"),     -- exact tie, odd: rounds up
    (15, "10000000000101"),     -- above half: rounds up
    (2, "00001000000000"),      -- would need exponent -2: underflows to zero
    (9, "00000000000000"));     -- zero
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.normalise port map (clk, exp_in, mant_in, exp_out, mant_out, zero);

  process
  begin
    assert lzc("1") = 0 and lzc("0") = 1 and lzc("0001") = 3 and lzc("00000") = 5 and lzc("0000001") = 6
      report "lzc" severity error;
    for i in CASES'range loop
      wait until falling_edge(clk);
      exp_in <= to_unsigned(CASES(i).e, 5);
      mant_in <= CASES(i).m;
      wait until falling_edge(clk);
      report "case " & integer'image(i) & ": lzc " & integer'image(lzc(CASES(i).m)) & " -> exp "
        & integer'image(to_integer(exp_out)) & " mant " & to_string(mant_out) & " zero " & std_logic'image(zero);
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
