-- Names printed of loop parameters, labelled and unlabelled loops, generate parameters and an unlabelled process.
entity tb is
end entity;

architecture bench of tb is
  signal bus_s : bit_vector(3 downto 0);
begin
  lanes : for lane in 1 to 2 generate
  begin
    scan : process
    begin
      outer : for i in 0 to 1 loop
        inner : for j in 0 to 0 loop
          report "lane " & integer'image(lane) & " " & i'path_name & " " & j'instance_name;
        end loop inner;
      end loop outer;
      for k in 1 to 1 loop
        report "lane " & integer'image(lane) & " " & k'simple_name & " " & lane'path_name & " " &
               lane'instance_name;
      end loop;
      wait;
    end process;
  end generate;

  process
  begin
    report "bus " & bus_s'path_name & " " & bus_s'instance_name;
    walk : while true loop
      report "while " & walk'path_name & " " & walk'simple_name;
      exit;
    end loop;
    wait;
  end process;
end architecture;
