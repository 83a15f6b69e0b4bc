-- A BFM over a record interface: procedures with an inout record signal formal that assign its
-- fields, unconstrained vector formals read through 'range and 'length, conditional and
-- selected variable assignments, and a severity computed at run time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_if_pkg is
  type stream_if_t is record
    valid : std_logic;
    ready : std_logic;
    last  : std_logic;
    data  : std_logic_vector(7 downto 0);
  end record;
  constant STREAM_IDLE : stream_if_t := (valid => '0', ready => 'Z', last => '0', data => (others => '0'));
  procedure send_frame(signal clk : in std_logic; signal s : inout stream_if_t; frame : std_logic_vector;
                       variable beats : out natural);
end package stream_if_pkg;

package body stream_if_pkg is
  procedure send_frame(signal clk : in std_logic; signal s : inout stream_if_t; frame : std_logic_vector;
                       variable beats : out natural) is
    constant n : natural := frame'length / 8;
    alias f : std_logic_vector(frame'length - 1 downto 0) is frame;
    variable count : natural := 0;
  begin
    for i in n - 1 downto 0 loop
      s.valid <= '1';
      s.data <= f(8 * i + 7 downto 8 * i);
      s.last <= '1' when i = 0 else '0';
      loop
        wait until rising_edge(clk);
        count := count + 1;
        exit when s.ready = '1';
      end loop;
    end loop;
    s.valid <= '0';
    s.last <= '0';
    beats := count;
  end procedure;
end package body stream_if_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_if_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk  : std_logic := '0';
  signal s    : stream_if_t := STREAM_IDLE;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  -- A sink that stalls every third cycle and checks the frame ends.
  sink : process (clk)
    variable cycle  : natural := 0;
    variable bytes  : natural := 0;
    variable frames : natural := 0;
    variable sum    : natural := 0;
  begin
    if rising_edge(clk) then
      cycle := cycle + 1;
      if s.valid = '1' and s.ready = '1' then
        bytes := bytes + 1;
        sum := sum + to_integer(unsigned(s.data));
        if s.last = '1' then
          frames := frames + 1;
          report "frame " & integer'image(frames) & ": " & integer'image(bytes) & " bytes, sum "
            & integer'image(sum);
          bytes := 0;
          sum := 0;
        end if;
      end if;
      s.ready <= '0' when cycle mod 3 = 0 else '1';
    end if;
  end process;

  source : process
    variable beats : natural;
    variable level : severity_level;
    variable kind  : string(1 to 5);
  begin
    s.valid <= '0';
    s.last <= '0';
    s.data <= x"00";
    wait until rising_edge(clk);
    send_frame(clk, s, x"010203", beats);
    report "3 bytes in " & integer'image(beats) & " cycles";
    send_frame(clk, s, x"A0A1A2A3A4A5", beats);
    report "6 bytes in " & integer'image(beats) & " cycles";
    send_frame(clk, s, x"FF", beats);
    for b in 1 to 3 loop
      with b select kind := "one  " when 1, "two  " when 2, "many " when others;
      level := note when beats < 2 else warning;
      report "pass " & integer'image(b) & " " & kind & "beats " & integer'image(beats) severity level;
      beats := beats + 1;
    end loop;
    wait until rising_edge(clk);
    stop <= true;
    wait;
  end process;
end architecture sim;
