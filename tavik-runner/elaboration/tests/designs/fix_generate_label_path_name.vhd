-- The label of a for generate statement, named inside its body, names the running iteration.
entity sub is
  generic (n : natural := 2; d : time := 0 ns);
end;

architecture rtl of sub is
begin
  gs : for k in 1 to n generate
    p : process begin
      wait for d;
      report "sub " & gs'path_name & " " & gs'instance_name;
      wait;
    end process;
  end generate;
end;

entity leaf is
  generic (s : string; d : time);
end;

architecture rtl of leaf is
begin
  process begin
    wait for d;
    report "leaf " & s;
    wait;
  end process;
end;

entity tb is end;

architecture a of tb is
  component sub is
    generic (n : natural := 2; d : time := 0 ns);
  end component;
begin
  g : for i in 0 to 1 generate
    constant c : string := g'path_name;
    procedure show (s : string) is
    begin
      report s & " " & g'path_name & " " & g'instance_name;
    end;
  begin
    h : for j in 1 to 2 generate
      p : process begin
        wait for (i * 10 + j) * 1 ns;
        report "nested " & g'path_name & " " & h'path_name & " " & h'instance_name & " " & g'instance_name;
        show("called");
        wait;
      end process;
    end generate;
    alt : if a1 : i = 5 generate
    elsif a2 : i = 1 generate
      p : process begin
        wait for (i * 10 + 5) * 1 ns;
        report "alt " & alt'path_name & " " & alt'instance_name & " " & p'path_name;
        wait;
      end process;
    else a3 : generate
      p : process begin
        wait for (i * 10 + 5) * 1 ns;
        report "alt3 " & alt'path_name & " " & alt'instance_name & " " & p'path_name;
        wait;
      end process;
    end generate;
    l : entity work.leaf generic map (s => g'path_name & " " & c, d => (i * 10 + 6) * 1 ns);
  end generate;
  b : block
  begin
    p : process begin
      wait for 30 ns;
      report "block " & b'path_name & " " & b'instance_name;
      wait;
    end process;
  end block;
  u : entity work.sub generic map (n => 1, d => 31 ns);
  v : component sub generic map (n => 1, d => 32 ns);
end;
