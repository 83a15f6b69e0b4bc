library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pk is
  type frame_t is record
    header  : std_logic_vector;
    payload : integer_vector;
  end record;
  type frame_array is array (natural range <>) of frame_t;
  subtype frame4_t is frame_t(header(3 downto 0), payload(0 to 1));
  type fifo_t is protected
    procedure put(f : frame_t);
    impure function get return frame_t;
  end protected;
end package;
package body pk is
  type fifo_t is protected body
    type store_t is array (0 to 3) of frame4_t;
    variable store : store_t;
    variable n : natural := 0;
    procedure put(f : frame_t) is begin store(n) := f; n := n + 1; end procedure;
    impure function get return frame_t is
      variable r : frame4_t;
    begin
      r := store(0);
      store(0 to 2) := store(1 to 3);
      n := n - 1;
      return r;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pk.all;
entity sink is
  port (f : in frame_t; sum : out integer);
end entity;
architecture a of sink is
begin
  process (f)
    variable s : integer;
  begin
    s := to_integer(unsigned(f.header));
    for i in f.payload'range loop s := s + f.payload(i); end loop;
    sum <= s;
    report "sink sees header'length " & integer'image(f.header'length) & " payload " & integer'image(f.payload'length);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pk.all;
entity tb is end entity;
architecture sim of tb is
  signal frames : frame_array(0 to 2)(header(7 downto 0), payload(1 to 3));
  signal one : frame_t(header(5 downto 0), payload(0 to 0)) := (header => "000000", payload => (0 => 0));
  signal sum : integer;
  shared variable q : fifo_t;

  procedure drive(signal s : out frame_t; h : natural) is
  begin
    s.header <= std_logic_vector(to_unsigned(h, s.header'length));
    for i in s.payload'range loop
      s.payload(i) <= h;
    end loop;
  end procedure;
begin
  u : entity work.sink port map (f => one, sum => sum);
  process
    variable v : frames'subtype;
    variable e : frames'element;
    variable g : frame4_t;
  begin
    v(1) := (header => x"AA", payload => (1, 2, 3));
    frames <= v;
    wait for 1 ns;
    report "frames(1) " & to_hstring(frames(1).header) & " " & integer'image(frames(1).payload(3)) & " elem len " & integer'image(e.header'length);
    drive(one, 5);
    wait for 1 ns;
    report "sum " & integer'image(sum);
    frames(2).payload(2) <= 77;
    wait for 1 ns;
    report "p " & integer'image(frames(2).payload(2)) & " " & integer'image(frames(0).payload(2));
    q.put((header => "1010", payload => (4, 5)));
    q.put((header => "0101", payload => (6, 7)));
    g := q.get;
    report "got " & to_string(g.header) & " " & integer'image(g.payload(1));
    g := q.get;
    report "got " & to_string(g.header) & " " & integer'image(g.payload(0));
    wait;
  end process;
end architecture;
