-- Two bus masters share an inout port of kind bus through guarded blocks whose guards combine a grant and
-- the clock level; the disconnection is specified in the entity, so both instances release the bus after it.
library ieee; use ieee.std_logic_1164.all;
package bp is subtype byte_t is std_logic_vector(7 downto 0); end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.bp.all;
entity master is
  generic (ID : natural; START : time);
  port (clk : in std_logic; gnt : in std_logic_vector(1 downto 0);
        data : inout byte_t bus; req : out std_logic);
  disconnect data : byte_t after 2 ns;
end;
architecture bfm of master is
  signal mine : boolean := false;
  signal payload : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(16#A0# + ID, 8));
begin
  mine <= gnt(ID) = '1';
  b: block (mine and clk = '1') begin
    data <= guarded payload after 1 ns;
  end block;
  process begin
    req <= '0';
    wait for START;
    req <= '1';
    wait until rising_edge(clk) and gnt(ID) = '1';
    report "master " & integer'image(ID) & " granted at " & time'image(now);
    wait until falling_edge(clk);
    report "master " & integer'image(ID) & " sees data=" & to_hstring(data);
    req <= '0';
    payload <= std_logic_vector(unsigned(payload) + 16);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture t of tb is
  signal clk : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) bus;
  signal req, gnt : std_logic_vector(1 downto 0) := "00";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  m0: entity work.master generic map (0, 12 ns) port map (clk, gnt, data, req(0));
  m1: entity work.master generic map (1, 3 ns) port map (clk, gnt, data, req(1));
  arb: process (clk) begin
    if rising_edge(clk) then
      if req(1) = '1' and gnt = "00" then gnt <= "10";
      elsif req(0) = '1' and gnt = "00" then gnt <= "01";
      elsif (gnt and req) = "00" then gnt <= "00";
      end if;
    end if;
  end process;
  mon: process (data) begin
    report "bus " & to_hstring(data) & " @" & time'image(now);
  end process;
  fin: process begin
    wait for 80 ns; done <= true; wait;
  end process;
  pm: postponed process (gnt) begin
    assert gnt /= "11" report "double grant" severity error;
    report "gnt=" & to_string(gnt) & " at " & time'image(now);
  end process;
end;
