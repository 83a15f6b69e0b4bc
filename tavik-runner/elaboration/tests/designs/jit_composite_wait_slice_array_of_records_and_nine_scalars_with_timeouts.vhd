-- Waits on composite signals that the process computes as it runs, with timeouts: 'DELAYED of a slice of a
-- vector signal and of an array of records, and a wait on the 'DELAYED signals of nine scalars, more than a
-- native process's record holds.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is end;

architecture sim of tb is
  type lane_t is record
    valid : boolean;
    level : integer range 0 to 255;
  end record;
  type lanes_t is array (0 to 3) of lane_t;
  function valid_count(l : lanes_t) return natural is
    variable n : natural := 0;
  begin
    for i in l'range loop
      if l(i).valid then n := n + 1; end if;
    end loop;
    return n;
  end function;
  signal v     : std_logic_vector(15 downto 0) := (others => '0');
  signal lanes : lanes_t := (others => (false, 0));
  signal s0, s1, s2, s3, s4, s5, s6, s7, s8 : std_logic := '0';
  signal slice_hits, slice_timeouts : natural := 0;
  signal lane_hits, lane_timeouts : natural := 0;
  signal nine_hits, nine_timeouts : natural := 0;
  signal done  : boolean := false;
begin
  stimulus : process
  begin
    for i in 0 to 40 loop
      v <= std_logic_vector(to_unsigned(i * 37 mod 65536, 16));
      lanes(i mod 4) <= (i mod 3 /= 0, i mod 256);
      case i mod 11 is
        when 0 => s0 <= not s0;
        when 2 => s2 <= not s2;
        when 5 => s5 <= not s5;
        when 8 => s8 <= not s8;
        when others => null;
      end case;
      wait for 4 ns;
    end loop;
    wait for 30 ns;
    done <= true;
    wait;
  end process;

  slice_watch : process
  begin
    wait until unsigned(v(11 downto 8)'delayed(1 ns)) = 5 for 9 ns;
    if unsigned(v(11 downto 8)'delayed(1 ns)) = 5 then
      slice_hits <= slice_hits + 1;
    else
      slice_timeouts <= slice_timeouts + 1;
    end if;
  end process;

  lane_watch : process
    variable last : natural := 0;
  begin
    wait until valid_count(lanes'delayed(2 ns)) /= last for 10 ns;
    if valid_count(lanes'delayed(2 ns)) /= last then
      last := valid_count(lanes'delayed(2 ns));
      lane_hits <= lane_hits + 1;
      if lane_hits < 4 then
        report "lanes " & natural'image(last) & " level " & integer'image(lanes'delayed(2 ns)(1).level);
      end if;
    else
      lane_timeouts <= lane_timeouts + 1;
    end if;
  end process;

  nine_watch : process
  begin
    wait until (s0'delayed(1 ns) xor s1'delayed(1 ns) xor s2'delayed(1 ns) xor s3'delayed(1 ns) xor
                s4'delayed(1 ns) xor s5'delayed(1 ns) xor s6'delayed(1 ns) xor s7'delayed(1 ns) xor
                s8'delayed(1 ns)) = '1' for 13 ns;
    if (s0 xor s2 xor s5 xor s8) = '1' then
      nine_hits <= nine_hits + 1;
    else
      nine_timeouts <= nine_timeouts + 1;
    end if;
  end process;

  report_all : process
  begin
    wait until done;
    report "slice " & natural'image(slice_hits) & " " & natural'image(slice_timeouts) & " lanes " &
      natural'image(lane_hits) & " " & natural'image(lane_timeouts) & " nine " & natural'image(nine_hits) &
      " " & natural'image(nine_timeouts);
    std.env.finish;
  end process;
end architecture;
