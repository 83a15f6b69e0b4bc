library ieee;
use ieee.std_logic_1164.all;
package log_pkg is
  type counter_pt is protected
    procedure hit(name : string; n : positive := 1);
    impure function total return natural;
    impure function count_of(name : string) return natural;
    procedure dump;
  end protected;
  shared variable stats : counter_pt;
  type lane_t is record
    valid : std_logic;
    data  : std_logic_vector(7 downto 0);
  end record;
  type lane_array is array (natural range <>) of lane_t;
end package;

use std.textio.all;
package body log_pkg is
  type counter_pt is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      name  : line;
      count : natural;
      nxt   : entry_ptr;
    end record;
    variable head : entry_ptr := null;
    variable sum  : natural := 0;
    impure function find(name : string) return entry_ptr is
      variable p : entry_ptr := head;
    begin
      while p /= null loop
        if p.name.all = name then return p; end if;
        p := p.nxt;
      end loop;
      return null;
    end function;
    procedure hit(name : string; n : positive := 1) is
      variable p : entry_ptr := find(name);
      variable q : entry_ptr;
    begin
      if p = null then
        p := new entry_t'(name => new string'(name), count => 0, nxt => null);
        if head = null or head.name.all > name then
          p.nxt := head; head := p;
        else
          q := head;
          while q.nxt /= null and q.nxt.name.all < name loop q := q.nxt; end loop;
          p.nxt := q.nxt; q.nxt := p;
        end if;
      end if;
      p.count := p.count + n;
      sum := sum + n;
    end procedure;
    impure function total return natural is begin return sum; end function;
    impure function count_of(name : string) return natural is
      variable p : entry_ptr := find(name);
    begin
      if p = null then return 0; end if;
      return p.count;
    end function;
    procedure dump is
      variable p : entry_ptr := head;
      variable l : line;
    begin
      while p /= null loop
        write(l, p.name.all & ": ");
        write(l, p.count);
        writeline(output, l);
        p := p.nxt;
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;
entity producer is
  generic (id : natural; period : time);
  port (lanes : inout lane_array; stop : in boolean);
end entity;
architecture a of producer is
begin
  process
    variable k : natural := 0;
  begin
    lanes <= (lanes'range => (valid => 'Z', data => (others => 'Z')));
    wait for period * (id + 1) / 4;
    while not stop loop
      lanes(id).valid <= '1';
      lanes(id).data <= std_logic_vector(to_unsigned(id * 16 + k, 8));
      stats.hit("producer" & integer'image(id));
      k := k + 1;
      wait for period;
      lanes(id).valid <= '0';
      wait for period;
    end loop;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;
entity monitor is
  port (lanes : in lane_array);
end entity;
architecture a of monitor is
begin
  g : for i in lanes'range generate
    process (lanes(i).valid)
    begin
      if lanes(i).valid = '1' then
        stats.hit("lane" & integer'image(i), to_integer(unsigned(lanes(i).data(3 downto 0))) + 1);
      end if;
    end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal lanes : lane_array(0 to 2);
  signal stop : boolean := false;
begin
  g : for i in 0 to 2 generate
    p : entity work.producer generic map (i, 10 ns * (i + 1)) port map (lanes, stop);
  end generate;
  m : entity work.monitor port map (lanes);
  -- a fourth driver on lane 1 data only, weak
  lanes(1).data(0) <= 'L';
  process
  begin
    wait for 95 ns;
    report "lane1 data " & to_string(lanes(1).data) & " valid " & std_logic'image(lanes(1).valid);
    report "lane2 " & to_string(lanes(2).data);
    stop <= true;
    wait for 100 ns;
    stats.dump;
    report "total " & integer'image(stats.total) & " lane0 " & integer'image(stats.count_of("lane0")) &
      " none " & integer'image(stats.count_of("nothing"));
    wait;
  end process;
end architecture;
