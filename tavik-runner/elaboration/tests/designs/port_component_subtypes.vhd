-- Component ports between signals and entity ports whose subtypes contain the values passed on: an input
-- widening twice, and an output whose values fit the component port and the signal.
entity range_unit is
  port (sample : in integer;
        index  : out natural);
end entity range_unit;

architecture rtl of range_unit is
begin
  index <= sample + 1;
  process (sample)
  begin
    report "sample " & integer'image(sample);
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  component range_unit is
    port (sample : in integer range 0 to 1000;
          index  : out integer);
  end component range_unit;
  signal reading : integer range 0 to 15 := 4;
  signal slot    : integer;
begin
  u_unit : range_unit port map (sample => reading, index => slot);

  process
  begin
    wait for 1 ns;
    report "slot " & integer'image(slot);
    wait;
  end process;
end architecture sim;
