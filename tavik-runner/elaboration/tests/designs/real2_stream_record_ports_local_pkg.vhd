-- A stream pipeline whose ports are records with unconstrained fields, constrained by the signals
-- they are associated with; a generic package is instantiated locally in an architecture, and
-- aggregates hold slices and whole arrays as elements (VHDL-2008 array aggregates).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type stream_t is record
    data : std_logic_vector;
    keep : std_logic_vector;
    last : std_logic;
    valid : std_logic;
  end record;
  type matrix_t is array (natural range <>, natural range <>) of integer;
  function bytes(s : stream_t) return natural;
end package stream_pkg;

package body stream_pkg is
  function bytes(s : stream_t) return natural is
    variable n : natural := 0;
  begin
    for i in s.keep'range loop
      if s.keep(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body stream_pkg;

package counter_generic is
  generic (MODULUS : positive);
  function wrap(n : natural) return natural;
end package counter_generic;

package body counter_generic is
  function wrap(n : natural) return natural is
  begin
    return n mod MODULUS;
  end function;
end package body counter_generic;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity byte_swap is
  port (
    clk : in std_logic;
    s_in : in stream_t;
    s_out : out stream_t
  );
end entity byte_swap;

architecture rtl of byte_swap is
  package beat_counter is new work.counter_generic generic map (MODULUS => 4);
  constant LANES : natural := s_in.keep'length;
  signal beats : natural := 0;
begin
  assert s_in.data'length = 8 * LANES report "data and keep disagree" severity failure;

  process (clk)
    variable swapped : std_logic_vector(s_in.data'range);
  begin
    if rising_edge(clk) then
      for i in 0 to LANES - 1 loop
        swapped(8 * i + 7 downto 8 * i) := s_in.data(8 * (LANES - 1 - i) + 7 downto 8 * (LANES - 1 - i));
      end loop;
      s_out.data <= swapped;
      s_out.keep <= s_in.keep;
      s_out.last <= s_in.last;
      s_out.valid <= s_in.valid;
      if s_in.valid = '1' then
        beats <= beat_counter.wrap(beats + 1);
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal a_in, a_out : stream_t(data(31 downto 0), keep(3 downto 0));
  signal b_in, b_out : stream_t(data(15 downto 0), keep(1 downto 0));
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  wide : entity work.byte_swap port map (clk, a_in, a_out);
  narrow : entity work.byte_swap port map (clk => clk, s_in => b_in, s_out => b_out);

  process
    constant M : matrix_t(0 to 2, 0 to 3) := ((1, 2, 3, 4), (5, 6, 7, 8), others => (others => 0));
    variable total : integer := 0;
    variable hi, lo : std_logic_vector(7 downto 0);
    variable word : std_logic_vector(31 downto 0);
    variable nibbles : std_logic_vector(0 to 11);
    variable keep : std_logic_vector(3 downto 0);
    variable last : std_logic;
    alias beats is <<signal .tb.wide.beats : natural>>;
  begin
    for r in M'range(1) loop
      for c in M'range(2) loop
        total := total + M(r, c) * (r + 1);
      end loop;
    end loop;
    report "matrix " & integer'image(M'length(1)) & "x" & integer'image(M'length(2)) & " weighted sum "
      & integer'image(total) & ", corner " & integer'image(M(M'high(1), M'high(2)));
    hi := x"DE";
    lo := x"AD";
    word := (hi, lo, x"BE", x"EF");
    report "aggregate of slices: " & to_hstring(word);
    word := (7 downto 0 => hi, others => '0');
    report "named slice choice: " & to_hstring(word);
    nibbles := (x"A", x"5", others => '1');
    report "positional arrays then others: " & to_string(nibbles);
    (hi, lo) := word(15 downto 0);
    report "aggregate target split: " & to_hstring(hi) & " " & to_hstring(lo);

    for i in 0 to 5 loop
      wait until falling_edge(clk);
      keep := (3 downto 1 => '1', 0 => '0') when i = 5 else "1111";
      last := '1' when i = 5 else '0';
      a_in <= (data => std_logic_vector(to_unsigned(16#01020304# * (i + 1), 32)), keep => keep, last => last,
               valid => '1');
      b_in <= (data => word(15 downto 8) & std_logic_vector(to_unsigned(i, 8)), keep => "11", last => '0', valid => '1');
      wait until rising_edge(clk);
      wait for 1 ns;
      report "beat " & integer'image(i) & ": " & to_hstring(a_out.data) & " keep " & to_string(a_out.keep)
        & " bytes " & integer'image(bytes(a_out)) & " last " & to_string(a_out.last) & " | " & to_hstring(b_out.data)
        & " counter " & integer'image(beats);
    end loop;
    running <= false;
    wait;
  end process;
end architecture bench;
