entity leaf is
  generic (K : natural);
end entity;
architecture a of leaf is
  signal s : bit;
  procedure where(tag : string) is
  begin
    report tag & " path " & where'path_name & " inst " & where'instance_name;
  end procedure;
begin
  p : process
    variable v : integer;
  begin
    report "leaf " & integer'image(K) & " s " & s'path_name & " | " & s'instance_name;
    report "v " & v'path_name & " | " & v'instance_name;
    report "k " & K'path_name & " | " & leaf'path_name & " | " & a'instance_name;
    where("call");
    wait;
  end process;
end architecture;

entity mid is end entity;
architecture m of mid is
begin
  g : for i in 1 to 2 generate
    signal gs : bit;
  begin
    l : entity work.leaf generic map (K => i);
    q : process begin report "gen sig " & gs'path_name & " | " & gs'instance_name; wait; end process;
  end generate;
  b : block
  begin
    c : if true generate
      l2 : entity work.leaf generic map (K => 9);
    end generate;
  end block;
end architecture;

entity tb is end entity;
architecture t of tb is
begin
  u : entity work.mid;
end architecture;
