-- A legacy model written with bit and bit_vector ports sits in a std_logic bench: its inputs come
-- through one-parameter views of to_bit and to_bitvector as conversion functions in the port map, its outputs return through
-- to_stdulogic and to_stdlogicvector on the formal side, and its inout port converts both ways. The
-- wrapper's generics come from the bench, and an `open` output keeps its default.
library ieee;
use ieee.std_logic_1164.all;

entity legacy_counter is
  generic (WIDTH : positive := 4; LIMIT : natural := 9);
  port (clk, load : in bit; preset : in bit_vector(WIDTH - 1 downto 0);
        count : out bit_vector(WIDTH - 1 downto 0); wrap : out bit := '0';
        scratch : inout bit_vector(WIDTH - 1 downto 0); spare : out bit := '1');
end entity;

architecture behav of legacy_counter is
  function to_nat(v : bit_vector) return natural is
    variable n : natural := 0;
  begin
    for k in v'range loop
      n := n * 2 + bit'pos(v(k));
    end loop;
    return n;
  end function;
  function to_bv(n, w : natural) return bit_vector is
    variable v : bit_vector(w - 1 downto 0);
    variable m : natural := n;
  begin
    for k in 0 to w - 1 loop
      v(k) := bit'val(m mod 2);
      m := m / 2;
    end loop;
    return v;
  end function;
  signal c : natural := 0;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if load = '1' then
        c <= to_nat(preset);
      elsif c = LIMIT then
        c <= 0;
      else
        c <= c + 1;
      end if;
    end if;
  end process;
  count <= to_bv(c, WIDTH);
  wrap <= '1' when c = LIMIT else '0';
  -- the scratch register reads back what the bench leaves there, rotated
  scratch <= scratch(WIDTH - 2 downto 0) & scratch(WIDTH - 1) when load = '1' else scratch;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

package bit_views is
  -- one-parameter views of the standard conversions, usable as conversion functions
  function as_bit(s : std_ulogic) return bit;
  function as_bits(v : std_logic_vector) return bit_vector;
end package;

package body bit_views is
  function as_bit(s : std_ulogic) return bit is
  begin
    return to_bit(s, '0');
  end function;
  function as_bits(v : std_logic_vector) return bit_vector is
  begin
    return to_bitvector(v, '0');
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.bit_views.all;

entity tb is
  generic (WIDTH : positive := 4; LIMIT : natural := 5);
end entity;

architecture bench of tb is
  signal clk, load : std_logic := '0';
  signal preset : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal count : std_logic_vector(WIDTH - 1 downto 0);
  signal wrap : std_ulogic;
  signal scratch : std_logic_vector(WIDTH - 1 downto 0) := "1000";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.legacy_counter
    generic map (WIDTH => WIDTH, LIMIT => LIMIT)
    port map (clk => as_bit(clk), load => as_bit(load), preset => as_bits(preset),
              to_stdlogicvector(count) => count, to_stdulogic(wrap) => wrap,
              to_stdlogicvector(scratch) => as_bits(scratch), spare => open);

  stim : process
    variable wraps : natural := 0;
  begin
    for k in 1 to 8 loop
      wait until falling_edge(clk);
      if wrap = '1' then
        wraps := wraps + 1;
      end if;
    end loop;
    report "after 8 cycles: count " & to_string(count) & ", wraps " & integer'image(wraps);
    preset <= "0011";
    load <= '1';
    wait until falling_edge(clk);
    load <= '0';
    report "loaded: count " & to_string(count) & ", scratch " & to_string(scratch);
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    report "two later: count " & to_string(count) & ", wrap " & std_ulogic'image(wrap);
    done <= true;
    wait;
  end process;
end architecture;
