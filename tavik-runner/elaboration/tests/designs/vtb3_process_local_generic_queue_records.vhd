-- A generic FIFO package instantiated inside the bench processes themselves (one for records, one for
-- integers) as a model of a DUT's buffering; a generic compare function and a to_string of the record
-- type's fields serve the checks.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_model is
  generic (type item_t; depth : positive; function image(x : item_t) return string);
  type store_t is array (0 to depth - 1) of item_t;
  type fifo_t is record
    store : store_t;
    head, count : natural;
  end record;
  procedure push(variable f : inout fifo_t; x : item_t);
  procedure pop(variable f : inout fifo_t; x : out item_t);
  function is_full(f : fifo_t) return boolean;
  function dump(f : fifo_t) return string;
end package;

package body fifo_model is
  procedure push(variable f : inout fifo_t; x : item_t) is
  begin
    assert f.count < depth report "push to a full fifo" severity failure;
    f.store((f.head + f.count) mod depth) := x;
    f.count := f.count + 1;
  end procedure;

  procedure pop(variable f : inout fifo_t; x : out item_t) is
  begin
    assert f.count > 0 report "pop from an empty fifo" severity failure;
    x := f.store(f.head);
    f.head := (f.head + 1) mod depth;
    f.count := f.count - 1;
  end procedure;

  function is_full(f : fifo_t) return boolean is
  begin
    return f.count = depth;
  end function;

  function dump(f : fifo_t) return string is
    function from(k : natural) return string is
    begin
      if k = f.count then
        return "";
      end if;
      return " " & image(f.store((f.head + k) mod depth)) & from(k + 1);
    end function;
  begin
    return "[" & integer'image(f.count) & ":" & from(0) & " ]";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type beat_t is record
    data : unsigned(7 downto 0);
    last : boolean;
  end record;

  function image(b : beat_t) return string is
  begin
    if b.last then
      return to_hstring(b.data) & "!";
    end if;
    return to_hstring(b.data);
  end function;

  signal data : unsigned(7 downto 0) := x"00";
  signal valid, last : std_ulogic := '0';
  signal done : boolean := false;
begin
  source : process
    package beats is new work.fifo_model generic map (item_t => beat_t, depth => 4, image => image);
    use beats.all;
    variable q : fifo_t;
    variable b : beat_t;
  begin
    q.head := 0;
    q.count := 0;
    for i in 1 to 10 loop
      push(q, (to_unsigned(i * 17, 8), i mod 3 = 0));
      if is_full(q) or i = 10 then
        report "source model " & dump(q);
        while q.count > 0 loop
          pop(q, b);
          data <= b.data;
          last <= '1' when b.last else '0';
          valid <= '1';
          wait for 10 ns;
        end loop;
        valid <= '0';
        wait for 10 ns;
      end if;
    end loop;
    done <= true;
    wait;
  end process;

  sink : process
    package lengths is new work.fifo_model generic map (item_t => integer, depth => 8, image => integer'image);
    variable q : lengths.fifo_t;
    variable n, beats, packets : natural := 0;
    variable sum : unsigned(7 downto 0) := x"00";
  begin
    q.head := 0;
    q.count := 0;
    loop
      wait on valid, done;
      exit when done;
      -- Sample in the middle of each beat.
      wait for 5 ns;
      while valid = '1' loop
        beats := beats + 1;
        n := n + 1;
        sum := sum + data;
        if last = '1' then
          lengths.push(q, n);
          packets := packets + 1;
          n := 0;
        end if;
        wait for 10 ns;
      end loop;
    end loop;
    report "sink: beats " & integer'image(beats) & ", packets " & integer'image(packets) & ", lengths " &
      lengths.dump(q) & ", sum " & to_hstring(sum) & ", trailing beats " & integer'image(n);
    wait;
  end process;
end architecture;
