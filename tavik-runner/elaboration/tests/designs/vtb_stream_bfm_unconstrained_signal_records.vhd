-- A valid/ready stream driven and monitored by package procedures whose signal parameters are records
-- with an unconstrained data field; two streams of different widths share the procedures, and a
-- monitor written with process (all) counts beats and checks a running checksum.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type stream_t is record
    valid : std_logic;
    last : std_logic;
    data : std_logic_vector;
  end record;
  procedure send(signal clk : in std_logic; signal s : inout stream_t; signal ready : in std_logic;
                 data : std_logic_vector; last : boolean := false);
  procedure idle(signal s : out stream_t);
  function checksum(acc : unsigned; data : std_logic_vector) return unsigned;
end package;

package body stream_pkg is
  procedure send(signal clk : in std_logic; signal s : inout stream_t; signal ready : in std_logic;
                 data : std_logic_vector; last : boolean := false) is
  begin
    s.valid <= '1';
    s.data <= data;
    s.last <= '1' when last else '0';
    loop
      wait until rising_edge(clk);
      exit when ready = '1';
    end loop;
    s.valid <= '0';
    s.last <= '0';
  end procedure;

  procedure idle(signal s : out stream_t) is
  begin
    s.valid <= '0';
    s.last <= '0';
    s.data <= (s.data'range => '0');
  end procedure;

  function checksum(acc : unsigned; data : std_logic_vector) return unsigned is
  begin
    return (acc rol 1) xor resize(unsigned(data), acc'length);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal narrow : stream_t(data(7 downto 0));
  signal wide : stream_t(data(11 downto 0));
  signal ready_n, ready_w : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  -- Ready toggles every other cycle on the narrow stream and is always high on the wide one.
  ready_n <= not ready_n when rising_edge(clk);
  ready_w <= '1';

  source : process
  begin
    idle(narrow);
    idle(wide);
    wait until rising_edge(clk);
    for i in 1 to 5 loop
      send(clk, narrow, ready_n, std_logic_vector(to_unsigned(i * 37, 8)), last => i = 5);
    end loop;
    for i in 1 to 3 loop
      send(clk, wide, ready_w, std_logic_vector(to_unsigned(i * 1000, 12)), i = 3);
    end loop;
    wait until rising_edge(clk);
    done <= true;
    wait;
  end process;

  monitor : process (all)
    variable beats_n, beats_w : natural := 0;
    variable sum_n, sum_w : unsigned(15 downto 0) := (others => '0');
  begin
    if rising_edge(clk) then
      if narrow.valid = '1' and ready_n = '1' then
        beats_n := beats_n + 1;
        sum_n := checksum(sum_n, narrow.data);
        if narrow.last = '1' then
          report "narrow packet: " & integer'image(beats_n) & " beats, checksum " & to_hstring(sum_n);
        end if;
      end if;
      if wide.valid and ready_w then
        beats_w := beats_w + 1;
        sum_w := checksum(sum_w, wide.data);
        if wide.last then
          report "wide packet: " & integer'image(beats_w) & " beats, checksum " & to_hstring(sum_w) &
            " at " & time'image(now);
        end if;
      end if;
    end if;
  end process;
end architecture;
