-- 'SIMPLE_NAME of names declared by extended identifiers keeps their backslashes and case, whether
-- analysis folds the attribute or the run computes it.
entity \Unit B\ is
  generic (\Width\ : positive := 4);
  port (\Din\ : in bit);
end entity;

architecture \RTL\ of \Unit B\ is
  signal \Mixed_Case\ : bit;
begin
  process
  begin
    report \Width\'simple_name & " " & \Din\'simple_name & " " & \Mixed_Case\'simple_name & " " &
           \Unit B\'simple_name & " " & \RTL\'simple_name & " " & \Mixed_Case\'path_name;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
  type state_t is (\Idle\, \Run It\, plain);
  signal \Sig A\ : bit;
  signal \sig\ : bit;
  signal basic_Sig : bit;
  constant \C\ : integer := 1;
  constant k : string := \C\'simple_name & \Idle\'simple_name;
begin
  u : entity work.\Unit B\ port map (\Sig A\);
  process
    variable \V\ : state_t := \Run It\;
  begin
    report \Sig A\'simple_name & " " & \sig\'simple_name & " " & \C\'simple_name & " " & \V\'simple_name;
    report \Idle\'simple_name & " " & plain'simple_name & " " & basic_Sig'simple_name & " " & k;
    report to_string(\V\) & " " & state_t'image(\V\);
    wait;
  end process;
end architecture;
