library ieee;
use ieee.std_logic_1164.all;
entity leaf is
  generic (TAG : string := "leaf");
  port (a : in std_logic; y : out std_logic);
end leaf;
architecture one of leaf is
begin
  y <= a after 1 ns;
  process
  begin
    report TAG & " one";
    wait;
  end process;
end one;
architecture two of leaf is
begin
  y <= not a after 2 ns;
  process
  begin
    report TAG & " two";
    wait;
  end process;
end two;

library ieee;
use ieee.std_logic_1164.all;
entity mid is
  port (a : in std_logic; y : out std_logic);
end mid;
architecture s of mid is
  component leaf
    generic (TAG : string := "leaf");
    port (a : in std_logic; y : out std_logic);
  end component;
  component spare
    port (a : in std_logic; y : out std_logic);
  end component;
  signal m, n : std_logic;
begin
  l0 : leaf generic map ("l0") port map (a, m);
  l1 : leaf generic map (TAG => "l1") port map (a => m, y => y);
  sp : spare port map (a, n);
end s;

configuration mid_cfg of mid is
  for s
    for l0 : leaf use entity work.leaf(two); end for;
    for others : leaf use entity work.leaf(one) generic map (TAG => "others"); end for;
    for sp : spare use open; end for;
  end for;
end mid_cfg;

library ieee;
use ieee.std_logic_1164.all;
entity bench is
end bench;
architecture t of bench is
  component mid
    port (a : in std_logic; y : out std_logic);
  end component;
  signal a, y1, y2 : std_logic := '0';
begin
  u1 : mid port map (a, y1);
  u2 : mid port map (a, y2);
  process
  begin
    a <= '1' after 5 ns, '0' after 20 ns;
    wait for 10 ns;
    report "y1=" & std_logic'image(y1) & " y2=" & std_logic'image(y2);
    wait for 20 ns;
    report "y1=" & std_logic'image(y1) & " y2=" & std_logic'image(y2);
    wait;
  end process;
end t;

configuration tb of bench is
  for t
    for u1 : mid use configuration work.mid_cfg; end for;
    for u2 : mid use entity work.mid(s);
      for s
        for all : leaf use entity work.leaf(two) generic map (TAG => "u2"); end for;
        for sp : spare use entity work.leaf(one); end for;
      end for;
    end for;
  end for;
end tb;
