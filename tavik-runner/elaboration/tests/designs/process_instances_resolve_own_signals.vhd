-- Two instances of one entity run the same process functions in two scopes: each reads and drives the
-- signals of its own instance, alone and through a procedure of its architecture, and reads a package
-- signal through a package procedure; a process that waits inside its body reads both instances' outputs.
-- The ten signals s0 to s9 of an instance outnumber the lookups that a process keeps apart.
package ticks is
  signal tick : bit := '0';
  procedure note_tick(name : string);
end package ticks;

package body ticks is
  procedure note_tick(name : string) is
  begin
    report name & " sees tick " & bit'image(tick);
  end procedure note_tick;
end package body ticks;

use work.ticks.all;

entity stage is
  generic (name : string; start : integer);
  port (clk : in bit; level : out integer);
end entity stage;

architecture rtl of stage is
  signal count : integer := start;
  signal s0 : integer := start;
  signal s1 : integer := start + 1;
  signal s2 : integer := start + 2;
  signal s3 : integer := start + 3;
  signal s4 : integer := start + 4;
  signal s5 : integer := start + 5;
  signal s6 : integer := start + 6;
  signal s7 : integer := start + 7;
  signal s8 : integer := start + 8;
  signal s9 : integer := start + 9;

  procedure show is
  begin
    report name & " shows " & integer'image(count);
  end procedure show;
begin
  step : process (clk)
  begin
    if clk = '1' then
      count <= count + 1;
      s0 <= s9;
      s9 <= s8 + 10;
      s8 <= s0;
      report name & " sum " & integer'image(s0 + s1 + s2 + s3 + s4 + s5 + s6 + s7 + s8 + s9);
      report name & " count " & integer'image(count);
      show;
      note_tick(name);
    end if;
  end process step;

  level <= count * 2;
end architecture rtl;

use work.ticks.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal low, high : integer := 0;
begin
  clk <= not clk after 5 ns;
  tick <= not tick after 7 ns;

  u1 : entity work.stage generic map (name => "u1", start => 0) port map (clk => clk, level => low);
  u2 : entity work.stage generic map (name => "u2", start => 100) port map (clk => clk, level => high);

  watch : process
  begin
    for i in 1 to 3 loop
      wait until clk = '0';
      report "levels " & integer'image(low) & " " & integer'image(high);
    end loop;
    std.env.stop(0);
  end process watch;
end architecture sim;
