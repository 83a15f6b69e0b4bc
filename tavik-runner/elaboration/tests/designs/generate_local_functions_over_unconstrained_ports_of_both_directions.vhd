library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity bitwise is
  port (d : in std_logic_vector; q : out std_logic_vector; cnt : out natural);
end entity;
architecture rtl of bitwise is
  signal ones : integer_vector(d'range) := (others => 0);
begin
  assert d'length = q'length report "length mismatch" severity failure;
  g : for i in d'range generate
    constant W : natural := i - d'low + 1;
    function weight(b : std_logic) return natural is
    begin
      if b = '1' then return W; else return 0; end if;
    end function;
    signal local : std_logic;
  begin
    local <= d(i) xor d(d'high - (i - d'low));
    q(q'low + (i - d'low)) <= local;
    ones(i) <= weight(d(i));
    inner : for i in 0 to 1 generate   -- shadows the outer parameter
      assert i >= 0 report "unreachable" severity failure;
    end generate;
  end generate;
  process (ones)
    variable s : natural;
  begin
    s := 0;
    for i in ones'range loop s := s + ones(i); end loop;
    cnt <= s;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal a : std_logic_vector(11 downto 4);
  signal b : std_logic_vector(0 to 7);
  signal qa : std_logic_vector(7 downto 0);
  signal qb : std_logic_vector(1 to 8);
  signal ca, cb : natural;
begin
  ua : entity work.bitwise port map (a, qa, ca);
  ub : entity work.bitwise port map (d => b, q => qb, cnt => cb);
  process
    variable s : natural := 0;
  begin
    for i in 0 to 255 loop
      a <= std_logic_vector(to_unsigned(i, 8));
      b <= std_logic_vector(to_unsigned((i * 3) mod 256, 8));
      wait for 1 ns;
      s := s + ca + cb * 3 + to_integer(unsigned(qa)) + to_integer(unsigned(qb));
    end loop;
    report "s " & integer'image(s) & " last qa " & to_string(qa) & " qb " & to_string(qb);
    wait;
  end process;
end architecture;
