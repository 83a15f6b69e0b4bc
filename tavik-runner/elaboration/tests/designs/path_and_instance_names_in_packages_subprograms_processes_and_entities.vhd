package pk is
  constant pn : string := pk'path_name;
  function f return string;
end;
package body pk is
  function f return string is begin return f'path_name; end;
end;
entity leaf is
  generic (g : integer := 0);
end;
architecture a of leaf is
  signal sig : bit;
begin
  lbl : process
    variable v : integer;
    procedure pr is begin report pr'instance_name; end;
  begin
    report sig'path_name;
    report sig'instance_name;
    report v'path_name;
    report lbl'path_name;
    report leaf'simple_name & " " & sig'simple_name & " " & lbl'simple_name & " " & a'simple_name;
    report g'path_name;
    pr;
    wait;
  end process;
end;
use work.pk.all;
entity tb is end;
architecture arch of tb is
begin
  u1 : entity work.leaf generic map (1);
  b : block
  begin
    u2 : entity work.leaf;
  end block;
  process begin
    report pn;
    report f;
    report integer'base'image(5) & " " & natural'base'image(natural'base'low);
    report tb'path_name & " " & arch'path_name;
    wait;
  end process;
end;
