package pk is
  function where return string;
  procedure tell;
end;
package body pk is
  function where return string is begin return where'path_name; end;
  procedure tell is begin report tell'path_name & " " & tell'simple_name; end;
end;
entity tb is end;
use work.pk.all;
architecture a of tb is
  function local(x : integer) return string is begin return local'instance_name; end;
begin
  g : for i in 0 to 1 generate
    signal s : bit;
  begin
    p : process begin
      report s'path_name & " " & local(i) & " " & g'simple_name & " " & p'simple_name;
      wait;
    end process;
  end generate;
  ifg : if true generate
    q : process begin
      report q'path_name & " " & where;
      tell;
      wait;
    end process;
  end generate;
end;
