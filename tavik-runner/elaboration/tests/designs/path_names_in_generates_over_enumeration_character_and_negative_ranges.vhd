-- 'PATH_NAME and 'INSTANCE_NAME of an entity instantiated in for generates over an enumeration range, a
-- range of negative integers and a CHARACTER range (the parameter's image in parentheses), in an if
-- generate and a case generate with alternative labels (which the names leave out) and in nested blocks.
entity leaf is
  generic (tag : string := "");
end entity;
architecture a of leaf is
begin
  process
  begin
    report tag & " path=" & leaf'path_name & " inst=" & leaf'instance_name;
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  type color is (red, green, blue);
  constant mode : integer := 2;
begin
  gc : for c in green to blue generate
    u : entity work.leaf generic map ("color " & color'image(c));
  end generate;
  gn : for i in -1 to 0 generate
    u : entity work.leaf generic map ("neg " & integer'image(i));
  end generate;
  gi : if mode = 1 generate
    u : entity work.leaf generic map ("if1");
  elsif alt2 : mode = 2 generate
    u : entity work.leaf generic map ("if2");
  else alt3 : generate
    u : entity work.leaf generic map ("if3");
  end generate;
  gcase : case mode generate
    when c1 : 1 =>
      u : entity work.leaf generic map ("case1");
    when c2 : 2 =>
      u : entity work.leaf generic map ("case2");
    when others =>
      u : entity work.leaf generic map ("caseo");
  end generate;
  gch : for ch in character range 'a' to 'b' generate
    u : entity work.leaf generic map ("char");
  end generate;
  b1 : block
  begin
    b2 : block
    begin
      u : entity work.leaf generic map ("blocks");
    end block;
  end block;
end architecture;
