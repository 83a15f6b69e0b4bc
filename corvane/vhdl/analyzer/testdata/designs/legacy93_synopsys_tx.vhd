-- VHDL-93 style code with the Synopsys packages
library IEEE;
use IEEE.STD_LOGIC_1164.ALL;
use IEEE.STD_LOGIC_ARITH.ALL;
use IEEE.STD_LOGIC_UNSIGNED.ALL;

entity LEGACY_TX8 is
  generic (CLKS_PER_BIT : integer := 87);
  port (
    CLK : in STD_LOGIC;
    RST : in STD_LOGIC;
    TX_DV : in STD_LOGIC;
    TX_BYTE : in STD_LOGIC_VECTOR(7 downto 0);
    TX_ACTIVE : out STD_LOGIC;
    TX_SERIAL : out STD_LOGIC;
    TX_DONE : out STD_LOGIC;
    DBG : out STD_LOGIC_VECTOR(15 downto 0)
  );
end LEGACY_TX8;

architecture RTL of LEGACY_TX8 is
  type T_STATE is (S_IDLE, S_START, S_DATA, S_STOP, S_CLEANUP);
  signal R_STATE : T_STATE := S_IDLE;
  signal R_CLK_COUNT : STD_LOGIC_VECTOR(15 downto 0) := (others => '0');
  signal R_BIT_INDEX : integer range 0 to 7 := 0;
  signal R_TX_DATA : STD_LOGIC_VECTOR(7 downto 0) := (others => '0');
  signal R_TX_DONE : STD_LOGIC := '0';
  signal ACC : SIGNED(15 downto 0);
begin
  P_TX : process (CLK)
  begin
    if CLK'event and CLK = '1' then
      if RST = '1' then
        R_STATE <= S_IDLE;
        R_CLK_COUNT <= (others => '0');
      else
        case R_STATE is
          when S_IDLE =>
            TX_ACTIVE <= '0';
            TX_SERIAL <= '1';
            R_TX_DONE <= '0';
            R_CLK_COUNT <= (others => '0');
            R_BIT_INDEX <= 0;
            if TX_DV = '1' then
              R_TX_DATA <= TX_BYTE;
              R_STATE <= S_START;
            end if;
          when S_START =>
            TX_ACTIVE <= '1';
            TX_SERIAL <= '0';
            if R_CLK_COUNT < CLKS_PER_BIT - 1 then
              R_CLK_COUNT <= R_CLK_COUNT + 1;
            else
              R_CLK_COUNT <= (others => '0');
              R_STATE <= S_DATA;
            end if;
          when S_DATA =>
            TX_SERIAL <= R_TX_DATA(R_BIT_INDEX);
            if conv_integer(R_CLK_COUNT) < CLKS_PER_BIT - 1 then
              R_CLK_COUNT <= R_CLK_COUNT + '1';
            else
              R_CLK_COUNT <= conv_std_logic_vector(0, 16);
              if R_BIT_INDEX < 7 then
                R_BIT_INDEX <= R_BIT_INDEX + 1;
              else
                R_BIT_INDEX <= 0;
                R_STATE <= S_STOP;
              end if;
            end if;
          when S_STOP =>
            TX_SERIAL <= '1';
            if R_CLK_COUNT = CLKS_PER_BIT - 1 then
              R_TX_DONE <= '1';
              R_STATE <= S_CLEANUP;
            else
              R_CLK_COUNT <= R_CLK_COUNT + 1;
            end if;
          when S_CLEANUP =>
            TX_ACTIVE <= '0';
            R_TX_DONE <= '1';
            R_STATE <= S_IDLE;
          when others =>
            R_STATE <= S_IDLE;
        end case;
      end if;
    end if;
  end process P_TX;

  ACC <= signed(R_CLK_COUNT) + conv_signed(-3, 16);
  DBG <= conv_std_logic_vector(unsigned(R_TX_DATA) * unsigned(R_TX_DATA), 16) when R_STATE = S_DATA else
         std_logic_vector(ACC) when R_STATE = S_STOP else
         ext(R_TX_DATA, 16) xor sxt(R_TX_DATA, 16);
  TX_DONE <= R_TX_DONE;
end RTL;

library IEEE;
use IEEE.STD_LOGIC_1164.ALL;
use IEEE.STD_LOGIC_ARITH.ALL;
use IEEE.STD_LOGIC_SIGNED.ALL;

entity ACCUM is
  port (CLK : in STD_LOGIC; D : in STD_LOGIC_VECTOR(11 downto 0); Q : out STD_LOGIC_VECTOR(11 downto 0);
        NEG : out BOOLEAN);
end ACCUM;

architecture BEH of ACCUM is
  signal S : STD_LOGIC_VECTOR(11 downto 0) := (others => '0');
begin
  process (CLK)
    variable T : STD_LOGIC_VECTOR(11 downto 0);
  begin
    if rising_edge(CLK) then
      T := S + D;
      if T > "011111111111" then
        T := "011111111111";
      end if;
      S <= T;
    end if;
  end process;
  Q <= S;
  NEG <= S < 0;
end BEH;
