-- Generic packages and entities: a queue package generic on its element type with an image function,
-- instantiated for integers and for a record; a FIFO entity with a generic type and a generic
-- comparison; a scoreboard entity taking a package instance as a generic package.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package queue_generic_pkg is
  generic (
    type element_t;
    function to_str(e : element_t) return string;
    capacity : positive := 8
  );
  type storage_t is array (0 to capacity - 1) of element_t;
  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function size return natural;
    impure function image return string;
  end protected;
end package;

package body queue_generic_pkg is
  type queue_t is protected body
    variable items : storage_t;
    variable head, count : natural := 0;

    procedure push(e : element_t) is
    begin
      assert count < capacity report "queue full" severity failure;
      items((head + count) mod capacity) := e;
      count := count + 1;
    end procedure;

    impure function pop return element_t is
      variable e : element_t;
    begin
      assert count > 0 report "queue empty" severity failure;
      e := items(head);
      head := (head + 1) mod capacity;
      count := count - 1;
      return e;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function image return string is
      impure function from(i : natural) return string is
      begin
        if i = count then
          return "";
        elsif i = count - 1 then
          return to_str(items((head + i) mod capacity));
        else
          return to_str(items((head + i) mod capacity)) & ", " & from(i + 1);
        end if;
      end function;
    begin
      return "[" & from(0) & "]";
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package txn_pkg is
  type txn_t is record
    id : natural;
    data : std_logic_vector(7 downto 0);
  end record;
  function to_str(t : txn_t) return string;
end package;

package body txn_pkg is
  function to_str(t : txn_t) return string is
  begin
    return "#" & integer'image(t.id) & "=" & to_hstring(t.data);
  end function;
end package body;

package int_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => integer, to_str => integer'image, capacity => 4);

library ieee;
use ieee.std_logic_1164.all;
use work.txn_pkg.all;
package txn_queue_pkg is new work.queue_generic_pkg generic map (element_t => txn_t, to_str => to_str);

entity scoreboard is
  generic (package q_pkg is new work.queue_generic_pkg generic map (<>));
end entity;

architecture behav of scoreboard is
begin
  process
    variable q : q_pkg.queue_t;
  begin
    report "scoreboard queue size " & integer'image(q.size) & " of capacity " & integer'image(q_pkg.capacity);
    wait;
  end process;
end architecture;

entity reg_stage is
  generic (type data_t; reset_value : data_t; function same(a, b : data_t) return boolean);
  port (clk : in bit; d : in data_t; q : out data_t; changed : out boolean);
end entity;

architecture rtl of reg_stage is
  signal q_i : data_t := reset_value;
begin
  q <= q_i;
  process (clk)
  begin
    if clk'event and clk = '1' then
      changed <= not same(d, q_i);
      q_i <= d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.txn_pkg.all;

entity tb is
end entity;

architecture test of tb is
  function "="(a, b : txn_t) return boolean is
  begin
    return a.id = b.id;
  end function;
  signal clk : bit := '0';
  signal d, q : txn_t := (0, x"00");
  signal changed : boolean;
  signal di, qi : integer := 0;
  signal changed_i : boolean;
begin
  sb_int : entity work.scoreboard generic map (q_pkg => work.int_queue_pkg);
  sb_txn : entity work.scoreboard generic map (q_pkg => work.txn_queue_pkg);

  stage : entity work.reg_stage
    generic map (data_t => txn_t, reset_value => (0, x"00"), same => "=")
    port map (clk => clk, d => d, q => q, changed => changed);
  stage_i : entity work.reg_stage
    generic map (data_t => integer, reset_value => -1, same => "=")
    port map (clk => clk, d => di, q => qi, changed => changed_i);

  process
    variable iq : work.int_queue_pkg.queue_t;
    variable tq : work.txn_queue_pkg.queue_t;
    variable t : txn_t;
  begin
    for i in 1 to 4 loop
      iq.push(i * i);
    end loop;
    report "ints " & iq.image;
    report "pop " & integer'image(iq.pop) & " then " & iq.image;
    iq.push(99);
    report "ints " & iq.image & " size " & integer'image(iq.size);
    tq.push((1, x"A1"));
    tq.push((2, x"B2"));
    report "txns " & tq.image;
    t := tq.pop;
    report "popped " & to_str(t);
    d <= (1, x"11");
    di <= 5;
    clk <= '1', '0' after 5 ns;
    wait for 10 ns;
    report "q " & to_str(q) & " changed " & boolean'image(changed) & " qi " & integer'image(qi) & " " & boolean'image(changed_i);
    d <= (1, x"22");
    di <= 5;
    clk <= '1', '0' after 5 ns;
    wait for 10 ns;
    report "q " & to_str(q) & " changed " & boolean'image(changed) & " qi " & integer'image(qi) & " " & boolean'image(changed_i);
    wait;
  end process;
end architecture;
