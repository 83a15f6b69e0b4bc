library ieee; use ieee.std_logic_1164.all;
entity buf is
  port (i : in std_logic; o : out std_logic);
end;
architecture rtl of buf is
begin
  o <= i;
end;
entity tb is end;
library ieee; use ieee.std_logic_1164.all;
architecture a of tb is
  signal src, q1, q2, q3, q4, q5 : std_logic := '0';
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal bo : std_logic;
begin
  q1 <= src after 3 ns;                        -- inertial
  q2 <= transport src after 3 ns;
  q3 <= reject 1 ns inertial src after 3 ns;
  q4 <= reject 0 ns inertial src after 2 ns;
  q5 <= transport src after 1 ns, not src after 4 ns;
  u : entity work.buf port map (i => inertial src and v(0), o => bo);
  process begin
    src <= '1'; wait for 2 ns;    -- 2ns pulse
    src <= '0'; wait for 5 ns;
    src <= '1'; wait for 500 ps;  -- 0.5ns pulse
    src <= '0'; wait for 5 ns;
    src <= '1'; wait for 1500 ps; -- 1.5 ns
    src <= '0'; wait for 5 ns;
    v <= "0001";
    src <= '1' after 1 ns, '0' after 3 ns, '1' after 4 ns;
    wait for 10 ns;
    v <= transport "1111" after 1 ns, "0000" after 2 ns;
    wait for 10 ns;
    wait;
  end process;
  process (q1, q2, q3, q4, q5, bo, v)
  begin
    report std_logic'image(q1) & std_logic'image(q2) & std_logic'image(q3) & std_logic'image(q4) & std_logic'image(q5) & std_logic'image(bo) & " v=" & to_string(v);
  end process;
end;
