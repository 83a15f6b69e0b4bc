-- 'path_name and 'instance_name of signals, processes, subprograms and generics inside nested generate
-- statements (for and if generates with alternatives), component and direct instances with generics.
entity leaf is
  generic (id : natural; tag : string := "leaf");
  port (x : in bit);
end entity;

architecture rtl of leaf is
  signal local : bit;
begin
  probe : process
    procedure where(what : string) is
    begin
      report tag & integer'image(id) & " " & what & " path=" & local'path_name & " inst=" &
        local'instance_name;
    end procedure;
  begin
    where("signal");
    report tag & integer'image(id) & " generic path=" & id'path_name & " process=" & probe'path_name;
    report tag & integer'image(id) & " subprogram path=" & where'path_name;
    wait;
  end process;
end architecture;

entity lane is
  generic (width : positive; base : natural);
end entity;

architecture rtl of lane is
  signal s : bit;
begin
  bits : for i in 0 to width - 1 generate
    kind : if even_bit : i mod 2 = 0 generate
      u : entity work.leaf generic map (id => base + i, tag => "even") port map (x => s);
    elsif odd_high : i = width - 1 generate
      u : entity work.leaf generic map (id => base + i, tag => "last") port map (x => s);
    else odd : generate
      signal here : bit;
    begin
      report_here : process
      begin
        report "odd lane bit " & integer'image(base + i) & " path=" & here'path_name;
        wait;
      end process;
    end generate;
  end generate;
end architecture;

entity tb is
end entity;

architecture top of tb is
  component lane is
    generic (width : positive; base : natural);
  end component;
  signal top_sig : bit;
begin
  assert false report "top " & top_sig'path_name & " " & top_sig'instance_name & " entity " & tb'path_name severity note;
  lanes : for l in 1 to 2 generate
    constant first : natural := 10 * l;
  begin
    u_lane : lane generic map (width => l + 1, base => first);
  end generate;
  direct : entity work.leaf generic map (id => 99) port map (x => top_sig);
end architecture;
