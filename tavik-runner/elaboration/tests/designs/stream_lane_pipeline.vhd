-- A stream pipeline with records of unconstrained elements, a generic FIFO package,
-- unconstrained ports and a monitor built on signal attributes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type stream_t is record
    valid : std_logic;
    data : std_logic_vector;
    keep : std_logic_vector;
  end record;
  type stream_array is array (natural range <>) of stream_t;
  function idle_of(s : stream_t) return stream_t;
end package;

package body stream_pkg is
  function idle_of(s : stream_t) return stream_t is
    variable r : stream_t(data(s.data'range), keep(s.keep'range));
  begin
    r.valid := '0';
    r.data := (others => '0');
    r.keep := (others => '0');
    return r;
  end function;
end package body;

package generic_fifo is
  generic (type element_t; DEPTH : positive);
  type store_t is array (0 to DEPTH - 1) of element_t;
  type fifo_t is protected
    procedure push(x : element_t);
    impure function pop return element_t;
    impure function count return natural;
  end protected;
end package;

package body generic_fifo is
  type fifo_t is protected body
    variable store : store_t;
    variable head, tail, n : natural := 0;
    procedure push(x : element_t) is
    begin
      assert n < DEPTH report "fifo overflow" severity failure;
      store(tail) := x;
      tail := (tail + 1) mod DEPTH;
      n := n + 1;
    end procedure;
    impure function pop return element_t is
      variable r : element_t;
    begin
      assert n > 0 report "fifo underflow" severity failure;
      r := store(head);
      head := (head + 1) mod DEPTH;
      n := n - 1;
      return r;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

-- Adds a constant to each byte lane that is kept; the widths come from the actuals.
entity lane_adder is
  generic (INC : natural := 1);
  port (clk : in std_logic;
        s_in : in stream_t;
        s_out : out stream_t);
end entity;

architecture rtl of lane_adder is
  constant LANES : natural := s_in.keep'length;
  constant LW : natural := s_in.data'length / LANES;
begin
  assert s_in.data'length = s_out.data'length report "width mismatch" severity failure;
  process (clk)
    variable d : std_logic_vector(s_in.data'length - 1 downto 0);
  begin
    if rising_edge(clk) then
      d := s_in.data;
      for l in 0 to LANES - 1 loop
        if s_in.keep(l) = '1' then
          d((l + 1) * LW - 1 downto l * LW) :=
            std_logic_vector(unsigned(d((l + 1) * LW - 1 downto l * LW)) + INC);
        end if;
      end loop;
      s_out.valid <= s_in.valid;
      s_out.data <= d;
      s_out.keep <= s_in.keep;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype stream32_t is stream_t(data(31 downto 0), keep(3 downto 0));
  package word_fifo is new work.generic_fifo generic map (element_t => std_logic_vector(31 downto 0), DEPTH => 16);
  shared variable expected : word_fifo.fifo_t;
  signal clk : std_logic := '0';
  signal done : boolean := false;
  signal src : stream32_t;
  signal mid : stream_t(data(31 downto 0), keep(3 downto 0));
  signal sink : stream_array(0 to 0)(data(31 downto 0), keep(3 downto 0));
  signal beats : natural := 0;
begin
  clk <= not clk after 5 ns when not done;

  stage1 : entity work.lane_adder generic map (INC => 1) port map (clk => clk, s_in => src, s_out => mid);
  stage2 : entity work.lane_adder generic map (INC => 16) port map (clk, mid, sink(0));

  driver : process
    variable w : std_logic_vector(31 downto 0);
    variable k : std_logic_vector(3 downto 0);
    variable e : std_logic_vector(31 downto 0);
  begin
    src <= idle_of(src);
    wait until rising_edge(clk);
    for i in 0 to 11 loop
      w := std_logic_vector(to_unsigned(i * 16#01010101# mod 2 ** 30, 32));
      k := std_logic_vector(to_unsigned(i mod 16, 4));
      e := w;
      for l in 0 to 3 loop
        if k(l) = '1' then
          e(8 * l + 7 downto 8 * l) := std_logic_vector(unsigned(w(8 * l + 7 downto 8 * l)) + 17);
        end if;
      end loop;
      expected.push(e);
      src.valid <= '1';
      src.data <= w;
      src.keep <= k;
      wait until rising_edge(clk);
    end loop;
    src <= idle_of(src);
    wait until rising_edge(clk) and expected.count = 0;
    report "all " & integer'image(beats) & " beats checked";
    done <= true;
    wait;
  end process;

  checker : process (clk)
    variable e : std_logic_vector(31 downto 0);
  begin
    if rising_edge(clk) and sink(0).valid = '1' then
      e := expected.pop;
      assert sink(0).data = e report "beat " & integer'image(beats) & ": " & to_hstring(sink(0).data) &
        " expected " & to_hstring(e) severity error;
      beats <= beats + 1;
    end if;
  end process;

  -- the data bus must be stable for the whole high phase of the clock
  stability : process (clk)
  begin
    if falling_edge(clk) then
      assert mid.data'stable(4 ns) report "mid changed within the high phase" severity error;
      assert clk'last_value = '1' severity error;
    end if;
  end process;

  elem : process
    variable lane : src.data'element;
  begin
    wait for 1 ns;
    lane := '1';
    assert sink'length = 1 and sink(0).data'length = 32 and sink(0).keep'left = 3 severity error;
    assert src.data'element'image(lane) = "'1'" severity error;
    wait;
  end process;
end architecture;
