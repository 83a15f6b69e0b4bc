entity leaf is
  generic (n : integer := 1);
  port (a : in integer; y : out integer := 0);
end entity leaf;

architecture rtl of leaf is
begin
  y <= a + n;

  process
  begin
    wait for n * 1 ns;
    report "n = " & integer'image(n) & ", a = " & integer'image(a);
    wait;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  constant width : integer := 3;
  signal x : integer := 10;
begin
  g : for i in width downto 1 generate
    signal s : integer;
  begin
    u : entity work.leaf generic map (n => i * 100) port map (a => x, y => s);

    process
    begin
      wait for (1000 + i) * 1 ns;
      report "i = " & integer'image(i) & ", s = " & integer'image(s);
      wait;
    end process;
  end generate g;

  empty : for i in 1 to 0 generate
    process
    begin
      report "never";
      wait;
    end process;
  end generate empty;

  choice : if width > 3 generate
    process
    begin
      report "wide";
      wait;
    end process;
  elsif width > 1 generate
    process
    begin
      report "middle";
      wait;
    end process;
  else generate
    process
    begin
      report "narrow";
      wait;
    end process;
  end generate choice;

  pick : case width generate
    when 1 to 2 =>
      process
      begin
        report "one or two";
        wait;
      end process;
    when 3 =>
      u : entity work.leaf port map (a => width, y => open);
    when others =>
      process
      begin
        report "others";
        wait;
      end process;
  end generate pick;
end architecture sim;
