-- Two instances of one entity run the same process function in two scopes: each assigns and reads the six
-- vector signals and the record signal of its own instance, whole, by slices and with a waveform, and reads
-- a package vector signal that the test bench drives. The seven composite signals of an instance outnumber
-- the composite lookups that a process keeps apart.
package taps is
  signal trace : bit_vector(3 downto 0) := "0000";
end package taps;

use work.taps.all;

entity rotor is
  generic (name : string; seed : bit_vector(7 downto 0));
  port (clk : in bit; sum : out integer);
end entity rotor;

architecture rtl of rotor is
  type pair is record
    hi, lo : bit_vector(3 downto 0);
  end record pair;
  signal a : bit_vector(7 downto 0) := seed;
  signal b : bit_vector(7 downto 0) := not seed;
  signal c : bit_vector(0 to 7) := seed;
  signal d : bit_vector(7 downto 0) := x"00";
  signal e : bit_vector(3 downto 0) := seed(3 downto 0);
  signal f : bit_vector(7 downto 0) := x"FF";
  signal p : pair := (hi => seed(7 downto 4), lo => seed(3 downto 0));

  function ones(v : bit_vector) return integer is
    variable n : integer := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function ones;
begin
  step : process (clk)
  begin
    if clk = '1' then
      a <= a(6 downto 0) & a(7);
      b <= b(0) & b(7 downto 1);
      c <= a;
      d(3 downto 0) <= e;
      d(7 downto 4) <= p.lo;
      e <= not e, e after 2 ns;
      f <= f(6 downto 0) & '0';
      p <= (hi => p.lo, lo => p.hi);
      report name & " a=" & to_string(a) & " b=" & to_string(b) & " c=" & to_string(c) & " d=" &
        to_string(d) & " e=" & to_string(e) & " f=" & to_string(f) & " p=" & to_string(p.hi) &
        to_string(p.lo) & " trace=" & to_string(trace);
    end if;
  end process step;

  sum <= ones(a) + ones(b) + ones(c) + ones(d) + ones(e) + ones(f);
end architecture rtl;

use work.taps.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal low, high : integer := 0;
begin
  clk <= not clk after 5 ns;

  tracer : process (clk)
  begin
    if clk = '1' then
      trace <= not trace(0) & trace(3 downto 1);
    end if;
  end process tracer;

  u1 : entity work.rotor generic map (name => "u1", seed => x"81")
    port map (clk => clk, sum => low);
  u2 : entity work.rotor generic map (name => "u2", seed => x"3C")
    port map (clk => clk, sum => high);

  watch : process
  begin
    for i in 1 to 3 loop
      wait until clk = '0';
      report "sums " & integer'image(low) & " " & integer'image(high) & " trace " & to_string(trace);
    end loop;
    std.env.stop(0);
  end process watch;
end architecture sim;
