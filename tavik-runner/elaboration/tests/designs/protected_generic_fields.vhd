-- A FIFO model whose fields take their ranges from the generics of the entity that declares it: each
-- instance checks against its own depth. The test bench reaches a scoreboard of an instance by an external
-- name.
library ieee;
use ieee.std_logic_1164.all;

package sb_pkg is
  type scoreboard_t is protected
    procedure put(v : integer);
    impure function last return integer;
  end protected scoreboard_t;
end package sb_pkg;

package body sb_pkg is
  type scoreboard_t is protected body
    variable last_value : integer := 0;

    procedure put(v : integer) is
    begin
      last_value := v;
    end procedure put;

    impure function last return integer is
    begin
      return last_value;
    end function last;
  end protected body scoreboard_t;
end package body sb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity fifo_model is
  generic (depth : positive; width : positive := 8; pushes : natural);
end entity fifo_model;

architecture behaviour of fifo_model is
  shared variable seen : scoreboard_t;

  type fifo_t is protected
    procedure push(v : integer);
    impure function level return natural;
    impure function load return real;
  end protected fifo_t;

  type fifo_t is protected body
    subtype index_t is natural range 0 to depth - 1;
    type mem_t is array (index_t) of std_logic_vector(width - 1 downto 0);
    variable mem : mem_t;
    variable write_index : index_t := 0;
    variable fill : natural range 0 to depth := 0;
    variable ratio : real range 0.0 to 1.0 := 0.0;

    procedure push(v : integer) is
    begin
      mem(write_index) := std_logic_vector(to_unsigned(v, width));
      write_index := (write_index + 1) mod depth;
      fill := fill + 1;
      ratio := real(fill) / real(depth);
      seen.put(v);
    end procedure push;

    impure function level return natural is
    begin
      return fill;
    end function level;

    impure function load return real is
    begin
      return ratio;
    end function load;
  end protected body fifo_t;

  shared variable fifo : fifo_t;
begin
  process
  begin
    for i in 1 to pushes loop
      wait for 1 ns;
      fifo.push(i * 3);
      report "level " & integer'image(fifo.level) & " of " & integer'image(depth) & ", load " &
        real'image(fifo.load);
    end loop;
    wait;
  end process;
end architecture behaviour;

use work.sb_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  small: entity work.fifo_model generic map (depth => 2, pushes => 3);
  large: entity work.fifo_model generic map (depth => 5, pushes => 2);

  check: process
    alias large_seen is <<variable .tb.large.seen : scoreboard_t>>;
  begin
    wait for 2500 ps;
    report "large saw " & integer'image(large_seen.last);
    large_seen.put(-1);
    report "large saw " & integer'image(large_seen.last);
    wait;
  end process check;
end architecture sim;
