-- Generic packages that instantiate other generic packages with their own generics: a channel package holds
-- a ring buffer instance over its element type and a counter instance over its width, and two channels over
-- different element types run side by side in one test bench.
package ring_pkg is
  generic (type elem_t; size : positive; filler : elem_t);
  type ring_t is array (0 to size - 1) of elem_t;
  constant empty_ring : ring_t := (others => filler);
  function put(r : ring_t; i : natural; x : elem_t) return ring_t;
end package;

package body ring_pkg is
  function put(r : ring_t; i : natural; x : elem_t) return ring_t is
    variable v : ring_t := r;
  begin
    v(i mod size) := x;
    return v;
  end function;
end package body;

package counter_pkg is
  generic (width : positive);
  constant limit : natural := 2 ** width - 1;
  function next_of(n : natural) return natural;
end package;

package body counter_pkg is
  function next_of(n : natural) return natural is
  begin
    if n = limit then
      return 0;
    end if;
    return n + 1;
  end function;
end package body;

package channel_pkg is
  generic (type elem_t; filler : elem_t; width : positive; function image(x : elem_t) return string);
  package ring is new work.ring_pkg generic map (elem_t => elem_t, size => 2 ** width, filler => filler);
  package counter is new work.counter_pkg generic map (width => width);
  type channel_t is record
    data : ring.ring_t;
    wr : natural;
  end record;
  constant idle : channel_t := (ring.empty_ring, 0);
  function write(c : channel_t; x : elem_t) return channel_t;
  function dump(c : channel_t) return string;
end package;

package body channel_pkg is
  function write(c : channel_t; x : elem_t) return channel_t is
  begin
    return (ring.put(c.data, c.wr, x), counter.next_of(c.wr));
  end function;
  function dump(c : channel_t) return string is
  begin
    return image(c.data(0)) & " .. " & image(c.data(counter.limit)) & " next " & integer'image(c.wr);
  end function;
end package body;

entity tb is
end entity;

architecture sim of tb is
  function char_image(c : character) return string is
  begin
    return (1 => c);
  end function;
  function int_image(i : integer) return string is
  begin
    return integer'image(i);
  end function;
  package chars is new work.channel_pkg generic map (elem_t => character, filler => '.', width => 2,
                                                     image => char_image);
  package ints is new work.channel_pkg generic map (elem_t => integer, filler => -1, width => 3,
                                                    image => int_image);
  signal cs : chars.channel_t := chars.idle;
  signal nsig : ints.channel_t := ints.idle;
  signal clk : bit := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;

  process (clk)
    variable k : natural := 0;
  begin
    if clk = '1' then
      cs <= chars.write(cs, character'val(character'pos('a') + k));
      nsig <= ints.write(nsig, k * 10);
      k := k + 1;
    end if;
  end process;

  process
  begin
    wait for 32 ns;
    report "chars " & chars.dump(cs) & " limit " & integer'image(chars.counter.limit);
    report "ints " & ints.dump(nsig) & " limit " & integer'image(ints.counter.limit);
    wait for 60 ns;
    report "chars " & chars.dump(cs);
    report "ints " & ints.dump(nsig);
    wait;
  end process;
end architecture;
