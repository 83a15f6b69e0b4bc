-- Extended identifiers as entity, architecture, generic, signal, process, instance, generate and block
-- names: 'PATH_NAME, 'INSTANCE_NAME, 'SIMPLE_NAME and the instance part of reports keep them as written.
entity \Leaf Unit\ is
  generic (\N\ : natural := 1);
end entity;
architecture \A 1\ of \Leaf Unit\ is
  signal \Sig\ : bit;
begin
  \P 1\ : process
  begin
    report "leaf " & integer'image(\N\) & " " & \Sig\'path_name & " | " & \Sig\'instance_name & " | " & \P 1\'simple_name & " | " & \Leaf Unit\'simple_name;
    wait;
  end process;
end architecture;
entity tb is end entity;
architecture sim of tb is
begin
  \U 1\ : entity work.\Leaf Unit\ generic map (2);
  Upper : entity work.\Leaf Unit\(\A 1\) generic map (\N\ => 3);
  \g\ : for i in 0 to 0 generate
    \b\\x\ : block begin
      process begin report "gen " & \b\\x\'path_name; wait; end process;
    end block;
  end generate;
end architecture;
