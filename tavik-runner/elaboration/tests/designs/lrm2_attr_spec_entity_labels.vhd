entity tb is
  attribute author : string;
  attribute revision : integer;
  attribute author of tb : entity is "lab";
  attribute revision of tb : entity is 3;
end entity tb;

architecture sim of tb is
  attribute role : string;
  attribute priority : natural;
  attribute role of sim : architecture is "testbench";
  attribute role of driver : label is "stimulus";
  attribute priority of driver : label is 7;
  attribute role of watch : label is "checker";
  signal s : integer := 0;
begin
  driver : process
  begin
    for i in 1 to 3 loop
      s <= i;
      wait for 1 ns;
    end loop;
    wait;
  end process driver;

  watch : process (s)
  begin
    if s = 3 then
      report tb'author & " rev " & integer'image(tb'revision) & " " & sim'role & " "
        & driver'role & "/" & integer'image(driver'priority) & " " & watch'role;
      assert driver'priority + tb'revision = 10;
    end if;
  end process watch;
end architecture sim;
