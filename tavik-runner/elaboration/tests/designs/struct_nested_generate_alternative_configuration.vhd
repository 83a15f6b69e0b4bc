library ieee;
use ieee.std_logic_1164.all;
entity leaf is
  generic (w : positive := 4; name : string := "leaf");
  port (i : in std_logic_vector(w - 1 downto 0); o : out std_logic_vector(w - 1 downto 0));
end entity;
architecture pass of leaf is
begin
  o <= i;
  process begin report name & " pass w=" & integer'image(w) & " " & leaf'path_name; wait; end process;
end architecture;
architecture inv of leaf is
begin
  o <= not i;
  process begin report name & " inv w=" & integer'image(w) & " " & leaf'path_name; wait; end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity mid is
  generic (n : positive := 2);
  port (i : in std_logic_vector(3 downto 0); o : out std_logic_vector(3 downto 0));
end entity;
architecture s of mid is
  component leaf is
    generic (w : positive := 4; name : string := "leaf");
    port (i : in std_logic_vector(w - 1 downto 0); o : out std_logic_vector(w - 1 downto 0));
  end component;
  type chain_t is array (0 to n) of std_logic_vector(3 downto 0);
  signal c : chain_t;
begin
  c(0) <= i;
  g : for k in 0 to n - 1 generate
    g_even : if e: k mod 2 = 0 generate
      l : leaf port map (i => c(k), o => c(k + 1));
    else od: generate
      l : leaf port map (i => c(k), o => c(k + 1));
    end generate;
  end generate;
  o <= c(n);
end architecture;

configuration mid_cfg of mid is
  for s
    for g(0 to 1)
      for g_even(e)
        for l : leaf use entity work.leaf(inv) generic map (name => "even"); end for;
      end for;
      for g_even(od)
        for l : leaf use entity work.leaf(pass) generic map (name => "odd"); end for;
      end for;
    end for;
    for g(2 to 3)
      for g_even(e)
        for l : leaf use entity work.leaf(pass) generic map (name => "late"); end for;
      end for;
      for g_even(od)
        for l : leaf use entity work.leaf(inv) generic map (name => "lateodd", w => 4); end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
entity tb_top is
end entity;
architecture t of tb_top is
  component mid is
    generic (n : positive := 2);
    port (i : in std_logic_vector(3 downto 0); o : out std_logic_vector(3 downto 0));
  end component;
  signal i, o1, o2 : std_logic_vector(3 downto 0) := "0011";
begin
  m1 : mid generic map (n => 4) port map (i, o1);
  m2 : mid generic map (n => 3) port map (i, o2);
  process begin
    wait for 1 ns;
    report "o1=" & to_string(o1) & " o2=" & to_string(o2);
    wait;
  end process;
end architecture;

configuration tb of tb_top is
  for t
    for m1 : mid use configuration work.mid_cfg; end for;
    for m2 : mid use entity work.mid(s);
      for s
        for g(1)
          for g_even(od)
            for l : leaf use entity work.leaf(inv) generic map (name => "m2odd1"); end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
