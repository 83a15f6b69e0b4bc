-- A generic queue package instantiated once as a library unit and shared by the bench and an entity whose
-- generics are a type and functions on it; the entity stores into the queue through a procedure with a
-- signal parameter (`q.items(q.count) <= x`); a package signal clocks it; a process (all) holds a
-- sequential selected signal assignment and a procedure call with signal parameters.
library ieee;
use ieee.std_logic_1164.all;
package queue_generic is
  generic (type element_t; DEPTH : positive; function image(x : element_t) return string);
  type store_t is array (0 to DEPTH - 1) of element_t;
  type queue_t is record
    items : store_t;
    count : natural range 0 to DEPTH;
  end record;
  procedure put(signal q : inout queue_t; x : element_t);
  function describe(q : queue_t) return string;
end package;
package body queue_generic is
  procedure put(signal q : inout queue_t; x : element_t) is
  begin
    if q.count < DEPTH then
      q.items(q.count) <= x;
      q.count <= q.count + 1;
    end if;
  end procedure;
  function describe(q : queue_t) return string is
    variable s : string(1 to 200);
    variable n : natural := 0;
    procedure add(t : string) is
    begin
      s(n + 1 to n + t'length + 1) := t & ",";
      n := n + t'length + 1;
    end procedure;
  begin
    for i in 0 to q.count - 1 loop
      add(image(q.items(i)));
    end loop;
    return s(1 to n);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package byte_queue is new work.queue_generic
  generic map (element_t => std_logic_vector(7 downto 0), DEPTH => 4, image => to_hstring);

library ieee;
use ieee.std_logic_1164.all;
package globals is
  signal tick : std_logic := '0';
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.byte_queue.all;
use work.globals.all;
entity producer is
  generic (type T; START : T; function next_of(x : T) return T; function to_byte(x : T) return std_logic_vector);
  port (q : inout queue_t := (items => (others => x"00"), count => 0); last : out T);
end entity;
architecture a of producer is
begin
  process
    variable v : T := START;
  begin
    for i in 1 to 3 loop
      wait until rising_edge(tick);
      put(q, to_byte(v));
      last <= v;
      v := next_of(v);
    end loop;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.byte_queue.all;
use work.globals.all;
entity tb is end entity;
architecture s of tb is
  function inc(x : integer) return integer is begin return x * 3 + 1; end function;
  function byte_of(x : integer) return std_logic_vector is begin return std_logic_vector(to_unsigned(x mod 256, 8)); end function;
  signal q : queue_t;
  signal last : integer;
  signal sel : natural range 0 to 3 := 0;
  signal y : std_logic_vector(1 downto 0);
  signal parity : std_logic;
  procedure xor_all(signal v : in std_logic_vector; signal p : out std_logic) is
    variable r : std_logic := '0';
  begin
    for i in v'range loop r := r xor v(i); end loop;
    p <= r;
  end procedure;
begin
  u : entity work.producer generic map (T => integer, START => 5, next_of => inc, to_byte => byte_of)
    port map (q => q, last => last);
  tick <= not tick after 5 ns when now < 100 ns;
  process (all)
  begin
    with sel select y <= "00" when 0, "01" when 1, "10" when 2, "11" when others;
    xor_all(q.items(0), parity);
  end process;
  process
  begin
    wait for 60 ns;
    sel <= 2;
    wait for 1 ns;
    report "queue " & describe(q) & " count " & integer'image(q.count) & " last " & integer'image(last)
      & " y " & to_string(y) & " parity " & std_logic'image(parity);
    wait;
  end process;
end architecture;
