-- A bench that binds component instances through configuration specifications (one architecture for
-- the generated lanes, another for an extra instance, generic maps in the bindings), and a logger in every lane that
-- prefixes its messages with 'path_name and 'instance_name of a signal and of the lane's own entity,
-- so that each message names the generate index and the bound architecture; severity comes from a
-- variable of type severity_level.
entity lane is
  generic (id : natural; gain : positive := 1);
  port (x : in integer; y : out integer);
end entity;

architecture plain of lane is
  signal scaled : integer := 0;
begin
  scaled <= x * gain;
  y <= scaled;
  process (scaled)
    variable sev : severity_level := note;
  begin
    if scaled > 20 then
      sev := warning;
    else
      sev := note;
    end if;
    report lane'path_name & " (" & scaled'instance_name & ") plain id " & integer'image(id) & " y " &
      integer'image(scaled) severity sev;
  end process;
end architecture;

architecture offset of lane is
begin
  y <= x * gain + 1000;
  process (x)
  begin
    report lane'instance_name & " offset id " & integer'image(id) & " y " & integer'image(x * gain + 1000);
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  component lane is
    generic (id : natural; gain : positive := 1);
    port (x : in integer; y : out integer);
  end component;
  type ints is array (0 to 2) of integer;
  signal xs : ints := (others => 0);
  signal ys : ints;
  signal extra_y : integer;
  for extra : lane use entity work.lane(offset) generic map (id => 9, gain => 2);
begin
  extra : lane generic map (id => 0) port map (xs(2), extra_y);

  lanes : for i in 0 to 2 generate
    for u : lane use entity work.lane(plain) generic map (id => id, gain => 3);
  begin
    u : lane generic map (id => i) port map (xs(i), ys(i));
  end generate;

  stim : process
  begin
    wait for 1 ns;
    xs <= (1, 5, 9);
    wait for 1 ns;
    report "ys " & integer'image(ys(0)) & " " & integer'image(ys(1)) & " " & integer'image(ys(2)) & " extra " & integer'image(extra_y) & " at " &
      stim'path_name;
    wait;
  end process;
end architecture;
