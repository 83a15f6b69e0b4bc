library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity decoder is
  port (instr : in std_logic_vector(7 downto 0); cls : out natural; imm : out unsigned(3 downto 0); hit : out std_logic);
end entity;
architecture rtl of decoder is
begin
  process (all)
  begin
    imm <= unsigned(instr(3 downto 0));
    case? instr is
      when "0000----" => cls <= 0;
      when "0001----" | "0010----" => cls <= 1;
      when "01------" => cls <= 2;
      when "0011----" => cls <= 3;
      when "1-------" => cls <= 4;
      when others => cls <= 9;
    end case?;
    hit <= instr ?= "1-1-1-1-";
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity prio_enc is
  generic (N : positive := 8);
  port (req : in std_logic_vector(N - 1 downto 0); idx : out integer range -1 to N - 1; any : out std_logic; par : out std_logic);
end entity;
architecture rtl of prio_enc is
begin
  any <= or req;
  par <= xor req;
  process (all)
  begin
    idx <= -1;
    for i in 0 to N - 1 loop
      if req(i) then
        idx <= i;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal instr : std_logic_vector(7 downto 0) := x"00";
  signal cls : natural;
  signal imm : unsigned(3 downto 0);
  signal hit, any, par : std_logic;
  signal idx : integer range -1 to 11;
  signal req : std_logic_vector(11 downto 0);
begin
  d : entity work.decoder port map (instr, cls, imm, hit);
  p : entity work.prio_enc generic map (12) port map (req, idx, any, par);
  req <= instr & instr(7 downto 4) xor instr(3 downto 0) & instr(7 downto 0);
  process
    variable hist : integer_vector(0 to 9) := (others => 0);
    variable hits, idxsum, pars : integer := 0;
    variable l : string(1 to 10);
  begin
    for i in 0 to 255 loop
      instr <= std_logic_vector(to_unsigned(i, 8));
      wait for 1 ns;
      hist(cls) := hist(cls) + 1;
      if hit = '1' then hits := hits + 1; end if;
      idxsum := idxsum + idx;
      if par = '1' then pars := pars + 1; end if;
    end loop;
    instr <= "1-1-1-1-";
    wait for 1 ns;
    report "classes " & integer'image(hist(0)) & " " & integer'image(hist(1)) & " " & integer'image(hist(2)) & " "
      & integer'image(hist(3)) & " " & integer'image(hist(4)) & " " & integer'image(hist(9)) & " hits " & integer'image(hits)
      & " idxsum " & integer'image(idxsum) & " parity " & integer'image(pars) & " dontcare hit " & std_logic'image(hit) & " any " & std_logic'image(any);
    wait;
  end process;
end architecture;
