library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity counter is
  port (clk, rst : in std_logic; en : in std_logic; q : out unsigned(3 downto 0); wrap : out std_logic);
end;
architecture rtl of counter is
  signal c : unsigned(3 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then c <= (others => '0');
      elsif en = '1' then c <= c + 1;
      end if;
    end if;
  end process;
  q <= c;
  wrap <= '1' when c = 15 else '0';
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '0';
  signal en : std_logic := 'U';
  signal q : unsigned(3 downto 0);
  signal wrap : std_logic;
  signal idx : integer;
  signal dec : std_logic_vector(3 downto 0);
  signal sel : std_logic_vector(2 downto 0) := "0-1";
  signal hit : std_logic;
begin
  clk <= not clk after 5 ns when now < 200 ns;
  u : entity work.counter port map (clk, rst, en, q, wrap);
  idx <= to_integer(q);
  process (q)
  begin
    case? std_logic_vector(q) is
      when "00--" => dec <= "0001";
      when "01--" => dec <= "0010";
      when "1-0-" => dec <= "0100";
      when "1-1-" => dec <= "1000";
      when others => dec <= "XXXX";
    end case?;
  end process;
  hit <= sel ?= "011";
  process
  begin
    wait for 12 ns;
    report "before reset q=" & to_string(q) & " idx=" & integer'image(idx) & " dec=" & to_string(dec)
      & " wrap=" & std_logic'image(wrap) & " hit=" & std_logic'image(hit);
    rst <= '1';
    wait for 20 ns;
    rst <= '0'; en <= '1';
    wait for 1 ns;
    report "after reset q=" & to_string(q) & " idx=" & integer'image(idx) & " dec=" & to_string(dec);
    sel <= "011";
    wait for 100 ns;
    report "running q=" & to_string(q) & " idx=" & integer'image(idx) & " dec=" & to_string(dec)
      & " wrap=" & std_logic'image(wrap) & " hit=" & std_logic'image(hit);
    en <= 'X';
    wait for 30 ns;
    report "x enable q=" & to_string(q) & " idx=" & integer'image(idx) & " wrap=" & std_logic'image(wrap);
    en <= '1';
    wait for 20 ns;
    report "end q=" & to_string(q) & " idx=" & integer'image(idx) & " std_match " & boolean'image(std_match(q, "1--0"));
    wait;
  end process;
end;
