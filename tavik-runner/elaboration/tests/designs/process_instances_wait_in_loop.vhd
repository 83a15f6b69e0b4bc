-- Two instances of one entity run the same process function in two scopes, each suspending inside a loop
-- and inside a procedure of the process: every resumption reads and drives the signals of its own instance.
-- The ten signals s0 to s9 of an instance outnumber the lookups that a process keeps apart.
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
begin
  run : process
    procedure settle(step : integer) is
    begin
      s1 <= s1 + step;
      wait for 1 ns;
      report name & " settled " & integer'image(s1) & " " & integer'image(s9);
    end procedure settle;
  begin
    for i in 1 to 3 loop
      wait until clk = '1';
      count <= count + 1;
      s0 <= s9;
      s9 <= s8 + 10;
      s8 <= s0;
      wait for 0 ns;
      report name & " sum " & integer'image(s0 + s1 + s2 + s3 + s4 + s5 + s6 + s7 + s8 + s9);
      settle(i);
      report name & " count " & integer'image(count);
    end loop;
    report name & " done";
    wait;
  end process run;

  level <= count * 2;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal low, high : integer := 0;
begin
  clk <= not clk after 5 ns;

  u1 : entity work.stage generic map (name => "u1", start => 0) port map (clk => clk, level => low);
  u2 : entity work.stage generic map (name => "u2", start => 100) port map (clk => clk, level => high);

  watch : process
  begin
    for i in 1 to 4 loop
      wait until clk = '0';
      report "levels " & integer'image(low) & " " & integer'image(high);
    end loop;
    std.env.stop(0);
  end process watch;
end architecture sim;
