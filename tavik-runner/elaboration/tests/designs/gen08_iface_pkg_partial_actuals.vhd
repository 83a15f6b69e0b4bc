package cfg_gp is
  generic (width : positive; depth : positive := 4; name : string := "anon");
  constant size : positive := width * depth;
end package;

package dflt_gp is
  generic (width : positive := 3; tag : character := 'q');
  constant twice : positive := 2 * width;
end package;

package cfg_8x4 is new work.cfg_gp generic map (width => 8);
package cfg_8x4b is new work.cfg_gp generic map (width => 8, depth => 4, name => "anon");
package dflt is new work.dflt_gp;

package user_gp is
  generic (package cfg is new work.cfg_gp generic map (width => 8));
  function describe return string;
end package;
package body user_gp is
  function describe return string is
  begin
    return cfg.name & ":" & integer'image(cfg.size);
  end function;
end package body;

package user_def is
  generic (package d is new work.dflt_gp generic map (default));
  function describe return string;
end package;
package body user_def is
  function describe return string is
  begin
    return d.tag & integer'image(d.twice);
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  package u1 is new work.user_gp generic map (cfg => work.cfg_8x4);
  package u2 is new work.user_gp generic map (cfg => work.cfg_8x4b);
  package d1 is new work.user_def generic map (d => work.dflt);
begin
  process begin
    report u1.describe & " " & u2.describe & " " & d1.describe;
    assert u1.describe = "anon:32" and u2.describe = "anon:32" and d1.describe = "q6" severity failure;
    wait;
  end process;
end architecture;
