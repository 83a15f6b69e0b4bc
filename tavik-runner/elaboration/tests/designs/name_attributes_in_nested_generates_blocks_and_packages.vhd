package pk is
  function who return string;
  constant pc : integer := 1;
end package;
package body pk is
  function who return string is begin return who'path_name; end;
end package body;

entity leaf is
  generic (id : natural);
  port (x : in bit);
end entity;
architecture rtl of leaf is
  signal inner : bit;
begin
  p : process
    variable v : integer;
    procedure show is
    begin
      report "leaf" & integer'image(id) & " sig " & inner'path_name;
      report "leaf" & integer'image(id) & " inst " & inner'instance_name;
      report "leaf" & integer'image(id) & " var " & v'path_name & " port " & x'path_name;
      report "leaf" & integer'image(id) & " proc " & show'path_name & " / " & show'instance_name;
    end procedure;
  begin
    wait for id * 1 ns;
    show;
    report "simple " & p'simple_name & " " & inner'simple_name & " " & leaf'simple_name & " " & rtl'simple_name;
    wait;
  end process;
end architecture;

entity mid is
  port (y : in bit);
end entity;
architecture st of mid is
  component leaf is generic (id : natural); port (x : in bit); end component;
begin
  g : for i in 1 to 2 generate
    signal gs : bit;
  begin
    u : leaf generic map (id => i) port map (x => y);
    chk : if i = 2 generate
      report_it : process begin
        wait for 5 ns;
        report "gen " & gs'path_name & " | " & gs'instance_name;
        wait;
      end process;
    end generate;
  end generate;
  b : block
    signal bs : bit;
  begin
    u3 : entity work.leaf generic map (id => 3) port map (x => bs);
  end block;
end architecture;

entity tb is end;
use work.pk.all;
architecture top of tb is
  signal t : bit;
begin
  m : entity work.mid port map (y => t);
  process begin
    wait for 10 ns;
    report "pkg " & who & " " & pc'path_name & " " & work.pk'path_name & " " & tb'path_name & " " & top'instance_name;
    wait;
  end process;
end architecture;
