entity \Sub-Unit\ is
  generic (\G 1\ : integer := 4);
  port (\in\ : in bit; \OUT\ : out bit);
end entity;
architecture \A.B\ of \Sub-Unit\ is
  type \state t\ is (\Idle\, \idle\, \BUSY!\, normal);
  signal \s\ : \state t\ := \idle\;
begin
  \OUT\ <= not \in\;
  process begin
    report \state t\'image(\s\) & " " & \state t\'image(\state t\'succ(\s\)) & " " & \state t\'image(normal) &
           " " & integer'image(\G 1\) & " " & \s\'path_name & " " & \OUT\'simple_name;
    report \state t\'image(\state t\'value("\BUSY!\")) & " " & \state t\'image(\state t\'value("NORMAL")) &
           " " & to_string(\Idle\) & to_string(\BUSY!\);
    report \Sub-Unit\'path_name & " " & \A.B\'simple_name & " " & \s\'instance_name;
    wait;
  end process;
end architecture;

entity tb is end;
architecture \top level\ of tb is
  signal \a\, b, \B\ : bit;
begin
  \u 1\ : entity work.\Sub-Unit\ generic map (\G 1\ => 9) port map (\in\ => \a\, \OUT\ => b);
  process begin
    \a\ <= '1';
    \B\ <= '1';
    wait for 1 ns;
    report "b=" & bit'image(b) & " \B\=" & bit'image(\B\) & " " & \B\'path_name & " " & b'path_name;
    wait;
  end process;
end;
