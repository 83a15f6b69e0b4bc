-- Aggregate targets whose elements are slices or whole arrays of the value's type: a carry and a sum,
-- the halves of a word, records of vectors, in processes, procedures and concurrent statements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type pair_t is record
    q : unsigned(3 downto 0);
    r : unsigned(3 downto 0);
  end record;
  function divmod(x, y : unsigned(3 downto 0)) return pair_t is
  begin
    return (q => x / y, r => x rem y);
  end function;
  type row_t is array (0 to 1) of std_logic_vector(3 downto 0);
  procedure split(signal h, l : out std_logic_vector(3 downto 0); x : std_logic_vector(7 downto 0)) is
  begin
    (h, l) <= x;
  end procedure;
  signal a, b : unsigned(3 downto 0) := "0000";
  signal sum, sum_c : unsigned(3 downto 0);
  signal carry, carry_c : std_logic;
  signal word : std_logic_vector(7 downto 0) := x"A5";
  signal hi, lo, ph, pl, nib : std_logic_vector(3 downto 0);
  signal bus8 : std_logic_vector(7 downto 0);
  signal sq, sr : unsigned(3 downto 0);
begin
  (carry_c, sum_c) <= ('0' & a) + b;
  process
    variable q, r : unsigned(3 downto 0);
    variable w0, w1 : std_logic_vector(3 downto 0);
    variable vh, vl : std_logic_vector(1 downto 0);
    variable vc : std_logic;
  begin
    a <= "1100";
    b <= "0101";
    wait for 1 ns;
    (carry, sum) <= ('0' & a) + b;
    (hi, lo) <= word;
    (sq, sr) <= divmod("1001", "0011");
    (bus8(7 downto 4), nib, bus8(3 downto 0)) <= std_logic_vector'(x"ABC");
    split(ph, pl, x"5E");
    wait for 1 ns;
    report "carry=" & std_logic'image(carry) & " sum=" & to_string(sum);
    report "carry_c=" & std_logic'image(carry_c) & " sum_c=" & to_string(sum_c);
    report "hi=" & to_string(hi) & " lo=" & to_string(lo);
    report "sq=" & to_string(sq) & " sr=" & to_string(sr);
    report "bus8=" & to_string(bus8) & " nib=" & to_string(nib);
    report "ph=" & to_string(ph) & " pl=" & to_string(pl);
    (lo, hi) <= word after 2 ns;
    wait for 1 ns;
    report "hi=" & to_string(hi) & " lo=" & to_string(lo);
    wait for 2 ns;
    report "hi=" & to_string(hi) & " lo=" & to_string(lo);
    b <= "0011";
    wait for 1 ns;
    report "carry_c=" & std_logic'image(carry_c) & " sum_c=" & to_string(sum_c);
    (q, r) := divmod("1101", "0100");
    report "q=" & to_string(q) & " r=" & to_string(r);
    (w1, w0) := row_t'("0011", "1100");
    report "w1=" & to_string(w1) & " w0=" & to_string(w0);
    (vh, vc, vl) := std_logic_vector'("10110");
    report "vh=" & to_string(vh) & " vc=" & std_logic'image(vc) & " vl=" & to_string(vl);
    (vl, vh) := std_logic_vector'(vh & vl);
    report "vh=" & to_string(vh) & " vl=" & to_string(vl);
    wait;
  end process;
end;
