package names_pkg is
  constant pkg_path : string := names_pkg'path_name;
  function whereami return string;
end package names_pkg;

package body names_pkg is
  function whereami return string is
  begin
    return whereami'simple_name & " " & whereami'path_name & " " & whereami'instance_name;
  end function whereami;
end package body names_pkg;

use work.names_pkg.all;

entity node is
  generic (depth : natural := 0);
  port (p : in bit);
end entity node;

architecture rec of node is
  signal local : bit;
begin
  deeper : if depth > 0 generate
    sub : entity work.node generic map (depth => depth - 1) port map (p => p);
  end generate deeper;
  leaf : if depth = 0 generate
    process
      procedure tell is
      begin
        report "tell " & tell'path_name & " | " & tell'instance_name;
      end procedure tell;
    begin
      report "leaf " & local'path_name & " | " & local'instance_name & " | " & p'simple_name & " "
        & p'path_name;
      tell;
      wait;
    end process;
  end generate leaf;
end architecture rec;

use work.names_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal s : bit;
begin
  top : entity work.node generic map (depth => 2) port map (p => s);
  lbl : process
    variable v : integer;
  begin
    report "pkg " & pkg_path & " | " & whereami;
    report "proc " & lbl'simple_name & " " & lbl'path_name & " " & v'path_name & " " & v'instance_name
      & " " & tb'simple_name & " " & sim'simple_name & " " & sim'path_name;
    wait;
  end process lbl;
  gen : for i in 1 to 2 generate
    constant k : integer := i * 10;
  begin
    assert false report "gen " & k'path_name & " " & k'instance_name & " " & gen'simple_name severity note;
  end generate gen;
end architecture sim;
