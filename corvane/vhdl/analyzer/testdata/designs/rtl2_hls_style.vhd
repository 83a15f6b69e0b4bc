-- Generated-code style as high-level synthesis tools emit it: ap_* control
-- ports, one constant per literal, a one-hot state vector compared with
-- constants in case choices, expanded names with the library prefix,
-- one-bit vectors assigned from string literals, and an attribute of the
-- architecture carrying tool information.
library IEEE;
use IEEE.std_logic_1164.all;
use IEEE.numeric_std.all;

entity r2hls_vadd is
port (
    ap_clk : IN STD_LOGIC;
    ap_rst : IN STD_LOGIC;
    ap_start : IN STD_LOGIC;
    ap_done : OUT STD_LOGIC;
    ap_idle : OUT STD_LOGIC;
    ap_ready : OUT STD_LOGIC;
    a_address0 : OUT STD_LOGIC_VECTOR (3 downto 0);
    a_ce0 : OUT STD_LOGIC;
    a_q0 : IN STD_LOGIC_VECTOR (31 downto 0);
    n : IN STD_LOGIC_VECTOR (31 downto 0);
    ap_return : OUT STD_LOGIC_VECTOR (31 downto 0) );
end;

architecture behav of r2hls_vadd is
    attribute CORE_GENERATION_INFO : STRING;
    attribute CORE_GENERATION_INFO of behav : architecture is
    "r2hls_vadd,hls_ip_2020_1,{HLS_INPUT_TYPE=cxx,HLS_INPUT_FLOAT=0,HLS_INPUT_FIXED=0}";
    constant ap_const_logic_1 : STD_LOGIC := '1';
    constant ap_const_logic_0 : STD_LOGIC := '0';
    constant ap_ST_fsm_state1 : STD_LOGIC_VECTOR (2 downto 0) := "001";
    constant ap_ST_fsm_state2 : STD_LOGIC_VECTOR (2 downto 0) := "010";
    constant ap_ST_fsm_state3 : STD_LOGIC_VECTOR (2 downto 0) := "100";
    constant ap_const_boolean_1 : BOOLEAN := true;
    constant ap_const_lv32_0 : STD_LOGIC_VECTOR (31 downto 0) := "00000000000000000000000000000000";
    constant ap_const_lv32_1 : STD_LOGIC_VECTOR (31 downto 0) := "00000000000000000000000000000001";
    constant ap_const_lv32_2 : STD_LOGIC_VECTOR (31 downto 0) := "00000000000000000000000000000010";
    constant ap_const_lv5_0 : STD_LOGIC_VECTOR (4 downto 0) := "00000";
    constant ap_const_lv5_1 : STD_LOGIC_VECTOR (4 downto 0) := "00001";
    constant ap_const_lv5_10 : STD_LOGIC_VECTOR (4 downto 0) := "10000";
    constant ap_const_lv1_1 : STD_LOGIC_VECTOR (0 downto 0) := "1";

    signal ap_CS_fsm : STD_LOGIC_VECTOR (2 downto 0) := "001";
    attribute fsm_encoding : string;
    attribute fsm_encoding of ap_CS_fsm : signal is "none";
    signal ap_CS_fsm_state1 : STD_LOGIC;
    attribute fsm_encoding of ap_CS_fsm_state1 : signal is "none";
    signal ap_CS_fsm_state2 : STD_LOGIC;
    signal ap_CS_fsm_state3 : STD_LOGIC;
    signal i_0_reg_60 : STD_LOGIC_VECTOR (4 downto 0);
    signal sum_0_reg_71 : STD_LOGIC_VECTOR (31 downto 0);
    signal i_fu_88_p2 : STD_LOGIC_VECTOR (4 downto 0);
    signal i_reg_120 : STD_LOGIC_VECTOR (4 downto 0);
    signal icmp_ln8_fu_82_p2 : STD_LOGIC_VECTOR (0 downto 0);
    signal icmp_ln9_fu_94_p2 : STD_LOGIC_VECTOR (0 downto 0);
    signal zext_ln9_fu_100_p1 : STD_LOGIC_VECTOR (63 downto 0);
    signal add_ln10_fu_105_p2 : STD_LOGIC_VECTOR (31 downto 0);
    signal shl_ln10_fu_111_p2 : STD_LOGIC_VECTOR (31 downto 0);
    signal ap_NS_fsm : STD_LOGIC_VECTOR (2 downto 0);
    signal ap_block_state1 : BOOLEAN;

begin

    ap_CS_fsm_assign_proc : process(ap_clk)
    begin
        if (ap_clk'event and ap_clk =  '1') then
            if (ap_rst = '1') then
                ap_CS_fsm <= ap_ST_fsm_state1;
            else
                ap_CS_fsm <= ap_NS_fsm;
            end if;
        end if;
    end process;

    i_0_reg_60_assign_proc : process (ap_clk)
    begin
        if (ap_clk'event and ap_clk = '1') then
            if (((ap_start = ap_const_logic_1) and (ap_const_logic_1 = ap_CS_fsm_state1))) then
                i_0_reg_60 <= ap_const_lv5_0;
            elsif (((icmp_ln8_fu_82_p2 = ap_const_lv1_1) and (ap_const_logic_1 = ap_CS_fsm_state3))) then
                i_0_reg_60 <= i_reg_120;
            end if;
        end if;
    end process;

    sum_0_reg_71_assign_proc : process (ap_clk)
    begin
        if (ap_clk'event and ap_clk = '1') then
            if ((not((ap_start = ap_const_logic_0)) and (ap_const_logic_1 = ap_CS_fsm_state1))) then
                sum_0_reg_71 <= ap_const_lv32_0;
            elsif ((ap_const_logic_1 = ap_CS_fsm_state3)) then
                sum_0_reg_71 <= add_ln10_fu_105_p2;
            end if;
        end if;
    end process;

    process (ap_clk)
    begin
        if (ap_clk'event and ap_clk = '1') then
            if ((ap_const_logic_1 = ap_CS_fsm_state2)) then
                i_reg_120 <= i_fu_88_p2;
            end if;
        end if;
    end process;

    ap_NS_fsm_assign_proc : process (ap_start, ap_CS_fsm, ap_CS_fsm_state2, icmp_ln9_fu_94_p2, ap_block_state1)
    begin
        case ap_CS_fsm is
            when ap_ST_fsm_state1 =>
                if ((not((ap_const_boolean_1 = ap_block_state1)) and (ap_const_logic_1 = ap_CS_fsm_state1))) then
                    ap_NS_fsm <= ap_ST_fsm_state2;
                else
                    ap_NS_fsm <= ap_ST_fsm_state1;
                end if;
            when ap_ST_fsm_state2 =>
                if (((icmp_ln9_fu_94_p2 = ap_const_lv1_1) and (ap_const_logic_1 = ap_CS_fsm_state2))) then
                    ap_NS_fsm <= ap_ST_fsm_state1;
                else
                    ap_NS_fsm <= ap_ST_fsm_state3;
                end if;
            when ap_ST_fsm_state3 =>
                ap_NS_fsm <= ap_ST_fsm_state2;
            when others =>
                ap_NS_fsm <= "XXX";
        end case;
    end process;

    a_address0 <= zext_ln9_fu_100_p1(4 - 1 downto 0);
    add_ln10_fu_105_p2 <= std_logic_vector(unsigned(shl_ln10_fu_111_p2) + unsigned(sum_0_reg_71));
    shl_ln10_fu_111_p2 <= std_logic_vector(shift_left(unsigned(a_q0),to_integer(unsigned('0' & ap_const_lv32_1(31-1 downto 0)))));
    ap_CS_fsm_state1 <= ap_CS_fsm(0);
    ap_CS_fsm_state2 <= ap_CS_fsm(1);
    ap_CS_fsm_state3 <= ap_CS_fsm(2);

    a_ce0_assign_proc : process(ap_CS_fsm_state2)
    begin
        if ((ap_const_logic_1 = ap_CS_fsm_state2)) then
            a_ce0 <= ap_const_logic_1;
        else
            a_ce0 <= ap_const_logic_0;
        end if;
    end process;

    ap_block_state1_assign_proc : process(ap_start)
    begin
                ap_block_state1 <= (ap_start = ap_const_logic_0);
    end process;

    ap_done_assign_proc : process(ap_CS_fsm_state2, icmp_ln9_fu_94_p2)
    begin
        if (((icmp_ln9_fu_94_p2 = ap_const_lv1_1) and (ap_const_logic_1 = ap_CS_fsm_state2))) then
            ap_done <= ap_const_logic_1;
        else
            ap_done <= ap_const_logic_0;
        end if;
    end process;

    ap_idle <= ap_const_logic_1 when ((ap_start = ap_const_logic_0) and (ap_const_logic_1 = ap_CS_fsm_state1)) else ap_const_logic_0;
    ap_ready <= ap_const_logic_1 when ((icmp_ln9_fu_94_p2 = ap_const_lv1_1) and (ap_const_logic_1 = ap_CS_fsm_state2)) else ap_const_logic_0;
    ap_return <= sum_0_reg_71;
    i_fu_88_p2 <= std_logic_vector(unsigned(i_0_reg_60) + unsigned(ap_const_lv5_1));
    icmp_ln8_fu_82_p2 <= "1" when (signed(n) > signed(ap_const_lv32_0)) else "0";
    icmp_ln9_fu_94_p2 <= "1" when (i_0_reg_60 = ap_const_lv5_10) else "0";
    zext_ln9_fu_100_p1 <= std_logic_vector(IEEE.numeric_std.resize(unsigned(i_0_reg_60),64));
end behav;

library IEEE;
use IEEE.std_logic_1164.all;
use IEEE.numeric_std.all;
use ieee.std_logic_unsigned.all;

entity r2hls_vadd_a_rom is
    generic(
        DataWidth : INTEGER := 32;
        AddressRange : INTEGER := 16;
        AddressWidth : INTEGER := 4);
    port (
        address0 : in std_logic_vector(AddressWidth-1 downto 0);
        ce0 : in std_logic;
        q0 : out std_logic_vector(DataWidth-1 downto 0);
        clk : in std_logic);
end entity;

architecture rtl of r2hls_vadd_a_rom is
    signal address0_tmp : std_logic_vector(AddressWidth-1 downto 0);
    type mem_array is array (0 to AddressRange-1) of std_logic_vector (DataWidth-1 downto 0);
    signal mem : mem_array := (
        0 => "00000000000000000000000000000001", 1 => "00000000000000000000000000000010",
        2 to 13 => "00000000000000000000000000000000",
        14 => "11111111111111111111111111111111", 15 => "10000000000000000000000000000000" );
    attribute syn_rom_style : string;
    attribute syn_rom_style of mem : signal is "select_rom";
    attribute ROM_STYLE : string;
    attribute ROM_STYLE of mem : signal is "distributed";
begin
memory_access_guard_0: process (address0)
begin
      address0_tmp <= address0;
--synthesis translate_off
      if (CONV_INTEGER(address0) > AddressRange-1) then
           address0_tmp <= (others => '0');
      else
           address0_tmp <= address0;
      end if;
--synthesis translate_on
end process;

p_rom_access: process (clk)
begin
    if (clk'event and clk = '1') then
        if (ce0 = '1') then
            q0 <= mem(to_integer(unsigned(address0_tmp)));
        end if;
    end if;
end process;
end rtl;

library IEEE;
use IEEE.std_logic_1164.all;

entity r2hls_vadd_top is
    port (ap_clk, ap_rst, ap_start : in std_logic; ap_done : out std_logic;
          n : in std_logic_vector(31 downto 0); ap_return : out std_logic_vector(31 downto 0));
end entity;

architecture behav of r2hls_vadd_top is
    component r2hls_vadd_a_rom is
    generic (
        DataWidth : INTEGER;
        AddressRange : INTEGER;
        AddressWidth : INTEGER );
    port (
        clk : IN STD_LOGIC;
        address0 : IN STD_LOGIC_VECTOR (3 downto 0);
        ce0 : IN STD_LOGIC;
        q0 : OUT STD_LOGIC_VECTOR (31 downto 0) );
    end component;
    signal a_address0 : STD_LOGIC_VECTOR (3 downto 0);
    signal a_ce0 : STD_LOGIC;
    signal a_q0 : STD_LOGIC_VECTOR (31 downto 0);
begin
    a_U : component r2hls_vadd_a_rom
    generic map (
        DataWidth => 32,
        AddressRange => 16,
        AddressWidth => 4)
    port map (
        clk => ap_clk,
        address0 => a_address0,
        ce0 => a_ce0,
        q0 => a_q0);

    core_U : entity work.r2hls_vadd
    port map (
        ap_clk => ap_clk, ap_rst => ap_rst, ap_start => ap_start, ap_done => ap_done,
        ap_idle => open, ap_ready => open, a_address0 => a_address0, a_ce0 => a_ce0,
        a_q0 => a_q0, n => n, ap_return => ap_return);
end behav;
