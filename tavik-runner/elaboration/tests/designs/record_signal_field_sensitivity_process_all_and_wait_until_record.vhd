library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type point_t is record
    x, y : integer;
    tag : std_logic_vector(3 downto 0);
  end record;
  type points_t is array (0 to 3) of point_t;
  signal p : point_t := (0, 0, "0000");
  signal pts : points_t := (others => (0, 0, "0000"));
  signal dist : integer := 0;
  signal ev_x, ev_tag, ev_any, ev_arr : natural := 0;
  function manhattan(a, b : point_t) return natural is
  begin
    return abs (a.x - b.x) + abs (a.y - b.y);
  end function;
begin
  comb : process (all)
    variable d : integer;
  begin
    d := 0;
    for i in pts'range loop
      d := d + manhattan(p, pts(i));
    end loop;
    dist <= d;
  end process;
  watch_x : process (p.x) begin ev_x <= ev_x + 1; end process;
  watch_tag : process begin wait on p.tag; ev_tag <= ev_tag + 1; end process;
  watch_any : process (p) begin ev_any <= ev_any + 1; end process;
  watch_arr : process begin wait on pts(2).y, pts(3); ev_arr <= ev_arr + 1; end process;
  process
    variable sum : integer := 0;
  begin
    for i in 0 to 49 loop
      case i mod 5 is
        when 0 => p.x <= i;
        when 1 => p.y <= -i;
        when 2 => p.tag <= std_logic_vector(to_unsigned(i mod 16, 4));
        when 3 => pts(i mod 4) <= (i, i / 2, "1010");
        when others => pts(2).y <= i * 3;
      end case;
      wait for 1 ns;
      sum := sum + dist;
    end loop;
    wait until p = (45, -46, "1100") for 5 ns;
    report "sum " & integer'image(sum) & " events x " & integer'image(ev_x) & " tag " & integer'image(ev_tag) & " any " & integer'image(ev_any)
      & " arr " & integer'image(ev_arr) & " p.x'last_event " & time'image(p.x'last_event) & " matched " & boolean'image(p = (45, -46, "1100")) & " now " & time'image(now);
    wait;
  end process;
end architecture;
