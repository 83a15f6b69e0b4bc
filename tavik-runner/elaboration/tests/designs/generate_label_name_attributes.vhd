-- Labels of statements inside generate bodies and blocks, named by 'PATH_NAME, 'INSTANCE_NAME and
-- 'SIMPLE_NAME from within those statements and beside them.
entity tb is
end entity;
architecture sim of tb is
begin
  lanes : for k in 0 to 1 generate
  begin
    stim : process
    begin
      report "at " & stim'instance_name & " " & stim'path_name & " " & checker'path_name;
      wait;
    end process;
    checker : block
    begin
      inner : process
      begin
        report "inner " & inner'path_name & " " & checker'instance_name & " " & stim'simple_name;
        wait;
      end process;
    end block;
  end generate;
  g2 : if true generate
    p : process
    begin
      report p'instance_name;
      wait;
    end process;
  end generate;
end architecture;
