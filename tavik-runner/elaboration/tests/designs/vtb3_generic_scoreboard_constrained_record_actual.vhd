-- A generic scoreboard package with a protected queue inside, instantiated for a record type with
-- unconstrained fields constrained in the generic map, and for std_ulogic_vector(7 downto 0); the
-- monitor and driver processes push and check through the two instances, out of order for one of them.
library ieee;
use ieee.std_logic_1164.all;

package scoreboard_pkg is
  generic (type item_t; function image(x : item_t) return string; depth : positive := 8);
  type scoreboard_t is protected
    procedure push(x : item_t);
    -- Takes out the first queued item equal to x; false when none is.
    impure function take(x : item_t) return boolean;
    impure function pending return natural;
    impure function oldest return string;
  end protected;
end package;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    type store_t is array (0 to depth - 1) of item_t;
    variable store : store_t;
    variable count : natural := 0;

    procedure push(x : item_t) is
    begin
      assert count < depth report "scoreboard full" severity failure;
      store(count) := x;
      count := count + 1;
    end procedure;

    impure function take(x : item_t) return boolean is
    begin
      for i in 0 to count - 1 loop
        if store(i) = x then
          for k in i to count - 2 loop
            store(k) := store(k + 1);
          end loop;
          count := count - 1;
          return true;
        end if;
      end loop;
      return false;
    end function;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function oldest return string is
    begin
      if count = 0 then
        return "none";
      end if;
      return image(store(0));
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package frame_types is
  type frame_t is record
    tag : std_ulogic_vector;
    words : unsigned;
  end record;
  subtype small_frame_t is frame_t(tag(3 downto 0), words(11 downto 0));
  function image(f : frame_t) return string;
end package;

package body frame_types is
  function image(f : frame_t) return string is
  begin
    return to_hstring(f.tag) & ":" & to_hstring(f.words);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_types.all;

package frame_board is new work.scoreboard_pkg
  generic map (item_t => frame_t(tag(3 downto 0), words(11 downto 0)), image => image, depth => 4);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package byte_board is new work.scoreboard_pkg
  generic map (item_t => std_ulogic_vector(7 downto 0), image => to_hstring);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_types.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable frames : work.frame_board.scoreboard_t;
  shared variable bytes : work.byte_board.scoreboard_t;
  signal f : small_frame_t;
  signal b : std_ulogic_vector(7 downto 0);
  signal f_valid, b_valid : boolean := false;
begin
  driver : process
    variable fr : small_frame_t;
  begin
    for i in 1 to 6 loop
      fr := (tag => std_ulogic_vector(to_unsigned(i, 4)), words => to_unsigned(i * 300, 12));
      frames.push(fr);
      bytes.push(std_ulogic_vector(to_unsigned(i * 41, 8)));
      -- The DUT reorders frames in pairs and corrupts the fifth byte.
      if i mod 2 = 0 then
        f <= fr;
        f_valid <= not f_valid;
        wait for 1 ns;
        f <= (tag => std_ulogic_vector(to_unsigned(i - 1, 4)), words => to_unsigned((i - 1) * 300, 12));
        f_valid <= not f_valid;
        wait for 1 ns;
      end if;
      if i = 5 then
        b <= not std_ulogic_vector(to_unsigned(i * 41, 8));
      else
        b <= std_ulogic_vector(to_unsigned(i * 41, 8));
      end if;
      b_valid <= not b_valid;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  frame_monitor : process
    variable misses : natural := 0;
  begin
    for i in 1 to 6 loop
      wait on f_valid;
      if not frames.take(f) then
        misses := misses + 1;
        report "unexpected frame " & image(f) severity error;
      end if;
    end loop;
    report "frames: misses " & integer'image(misses) & ", pending " & integer'image(frames.pending) &
      ", oldest " & frames.oldest;
    wait;
  end process;

  byte_monitor : process
    variable misses : natural := 0;
  begin
    for i in 1 to 6 loop
      wait on b_valid;
      if not bytes.take(b) then
        misses := misses + 1;
        report "unexpected byte " & to_hstring(b) severity error;
      end if;
    end loop;
    report "bytes: misses " & integer'image(misses) & ", pending " & integer'image(bytes.pending) &
      ", oldest " & bytes.oldest;
    wait;
  end process;
end architecture;
